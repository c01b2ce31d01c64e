#include "ui/wizards/cellgrid.h"

#include "ui/base/widgets/qtcolours.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QRegion>
#include <QStyledItemDelegate>

namespace qhtml {

namespace {

// A cell's size when the grid has no lines; its lines add to it.
constexpr int CellWidth = 72;
constexpr int CellHeight = 24;

// The part of a cell inside its lines: every cell has a right and a bottom line, the first row
// and column a top and a left one too.
QRect insideLines(QRect cell, const QModelIndex& index, int width)
{
    return cell.adjusted(index.column() == 0 ? width : 0, index.row() == 0 ? width : 0, -width, -width);
}

} // namespace

// Paints each cell's lines as wide as the table's border, inside the cell.
class GridLines : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    int width = 1;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem inside(option);
        inside.rect = insideLines(option.rect, index, width);
        QStyledItemDelegate::paint(painter, inside, index);
        // The lines are what is left of the cell around its inside.
        const QRegion lines = QRegion(option.rect).subtracted(inside.rect);
        for (const QRect& line : lines)
            painter->fillRect(line, option.palette.color(QPalette::Dark));
    }
};

CellGrid::CellGrid(QWidget* parent) : QTableWidget(1, 1, parent), m_lines(new GridLines(this))
{
    setItemDelegate(m_lines);
    setShowGrid(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    sizeSections();
    connect(this, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
        keepEdit();
        openEdit(row, column);
    });
    connect(model(), &QAbstractItemModel::columnsInserted, this, &CellGrid::sizeSections);
    connect(model(), &QAbstractItemModel::rowsInserted, this, &CellGrid::sizeSections);
}

QList<QStringList> CellGrid::texts() const
{
    QList<QStringList> rows;
    for (int row = 0; row < rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < columnCount(); ++column) {
            const QTableWidgetItem* cell = item(row, column);
            cells << (cell ? cell->text() : QString());
        }
        rows << cells;
    }
    return rows;
}

void CellGrid::setLineWidth(int width)
{
    m_lines->width = width;
    sizeSections();
    viewport()->update();
}

int CellGrid::lineWidth() const
{
    return m_lines->width;
}

void CellGrid::setBackColour(ColourNumber colour)
{
    QPalette filled = palette();
    filled.setColor(QPalette::Base, toQColor(colour));
    setPalette(filled);
}

void CellGrid::keepEdit()
{
    if (!m_edit)
        return;
    if (QTableWidgetItem* cell = item(m_editRow, m_editColumn))
        cell->setText(m_edit->text());
    else
        setItem(m_editRow, m_editColumn, new QTableWidgetItem(m_edit->text()));
    closeEdit();
}

void CellGrid::discardEdit()
{
    if (m_edit)
        closeEdit();
}

bool CellGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_edit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Q_EMIT cellEdited();
            keepEdit();
            return true;
        }
    }
    return QTableWidget::eventFilter(watched, event);
}

void CellGrid::scrollContentsBy(int dx, int dy)
{
    QTableWidget::scrollContentsBy(dx, dy);
    placeEdit();
}

void CellGrid::openEdit(int row, int column)
{
    const QTableWidgetItem* cell = item(row, column);
    m_editRow = row;
    m_editColumn = column;
    m_edit = new QLineEdit(cell ? cell->text() : QString(), viewport());
    m_edit->setObjectName(QStringLiteral("CellEdit"));
    m_edit->installEventFilter(this);
    placeEdit();
    m_edit->show();
    m_edit->setFocus();
}

void CellGrid::closeEdit()
{
    // The edit may be closing from inside its own key handling, so it goes once that is done.
    m_edit->hide();
    m_edit->deleteLater();
    m_edit = nullptr;
    setFocus();
}

void CellGrid::placeEdit()
{
    if (!m_edit)
        return;
    const QModelIndex cell = model()->index(m_editRow, m_editColumn);
    m_edit->setGeometry(insideLines(visualRect(cell), cell, m_lines->width));
}

void CellGrid::sizeSections()
{
    for (int column = 0; column < columnCount(); ++column)
        horizontalHeader()->resizeSection(column, CellWidth + m_lines->width);
    for (int row = 0; row < rowCount(); ++row)
        verticalHeader()->resizeSection(row, CellHeight + m_lines->width);
    placeEdit();
}

} // namespace qhtml
