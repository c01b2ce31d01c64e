#pragma once

#include "core/wizards/tablewizard.h"
#include "ui/wizards/wizarddialog.h"

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace qhtml {

class CellGrid;
class ColourSample;

// "Table Wizard": the table's numbers, caption, size and colour, and its cells typed into a grid
// of the table's shape. OK gives BuildTable of the fields, Quick the one-cell table.
class TableWizardDialog : public WizardDialog
{
    Q_OBJECT

public:
    TableWizardDialog(Editor& editor, QWidget* parent = nullptr);

    TableFields fields() const;

private:
    QComboBox* numberBox(const QString& name);
    QLayout* fieldsGrid();
    QLayout* unitAndColour();
    QWidget* tableBox();
    void connectFields();
    TagPair built();
    void chooseBackColour();

    QLineEdit* m_caption;
    QComboBox* m_borderWidth;
    QComboBox* m_columns;
    QComboBox* m_rows;
    QComboBox* m_cellPadding;
    QComboBox* m_cellSpacing;
    QLineEdit* m_width;
    QLineEdit* m_height;
    QComboBox* m_headingColumns;
    QComboBox* m_headingRows;
    QRadioButton* m_pixels;
    QRadioButton* m_percent;
    ColourSample* m_sample;
    std::optional<QString> m_colourCode;
    QLabel* m_captionLabel;
    CellGrid* m_grid;
};

// Shows the table wizard; the table's HTML, or nothing when it was cancelled.
DialogResult runTableWizard(Editor& editor, QWidget* parent);

} // namespace qhtml
