#pragma once

#include "core/base/text/colournumber.h"

#include <QList>
#include <QStringList>
#include <QTableWidget>

class QLineEdit;

namespace qhtml {

class GridLines;

// The table wizard's grid: one cell for each table cell's text, in the table's shape. A
// double-click opens an edit box over a cell; Enter writes it back. All columns have one width
// and all rows one height; the grid's lines show the table's border width.
class CellGrid : public QTableWidget
{
    Q_OBJECT

public:
    explicit CellGrid(QWidget* parent = nullptr);

    // The texts by row, then column, from 0.
    QList<QStringList> texts() const;

    void setLineWidth(int width);
    int lineWidth() const;
    void setBackColour(ColourNumber colour);

    // The open cell edit, if any.
    QLineEdit* cellEdit() const { return m_edit; }
    // Writes the open edit's text into its cell and closes it.
    void keepEdit();
    // Closes the open edit without keeping its text.
    void discardEdit();

Q_SIGNALS:
    // Enter wrote an edit into its cell.
    void cellEdited();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void openEdit(int row, int column);
    void closeEdit();
    void placeEdit();
    void sizeSections();

    GridLines* m_lines;
    QLineEdit* m_edit = nullptr;
    int m_editRow = 0;
    int m_editColumn = 0;
};

} // namespace qhtml
