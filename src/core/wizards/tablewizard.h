#pragma once

#include "core/base/text/colournumber.h"
#include "core/wizards/htmlattributes.h"
#include "core/wizards/wizardframe.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace qhtml {

struct Editor;

// What the person filled in on the table wizard, every field as typed.
struct TableFields
{
    QString caption;
    QString borderWidth;
    QString columns;
    QString rows;
    QString cellPadding;
    QString cellSpacing;
    QString width;
    QString height;
    QString headingColumns;
    QString headingRows;
    SizeUnit unit = SizeUnit::Pixels;
    std::optional<QString> colourCode; // the back colour, once one was chosen
    QList<QStringList> cells;          // the grid's texts by row, then column, from 0
};

inline const QString TableWizardCaption = QStringLiteral("Table Wizard");
inline const QString TableCancelQuestion = QStringLiteral("Quit Table Wizard ?");
// The items of the seven number boxes; any other text may be typed.
inline const QStringList TableNumberItems = numberItems(0, 20);
// The largest row or column count a table is built with.
constexpr int MaxTableCount = 200;
// The grid where the cell texts are typed holds at most this many rows and columns.
constexpr int MaxGridRows = 20;
constexpr int MaxGridColumns = 99;
// The back colour sample before a colour is chosen: silver.
constexpr ColourNumber TableSampleColour = colourNumber(192, 192, 192);

// The one-cell table that "&Quick" inserts, whatever the fields hold.
inline const QString QuickTable = QStringLiteral("\r\n<!-- *** TABLE *** -->\r\n<TABLE BORDER=2>\r\n"
                                                 "<TR> <TD></TD> </TR> \r\n</TABLE>\r\n<!-- ************* -->\r\n");

// A rows or columns text above the largest count becomes that count, as the boxes then show.
void clampTableCounts(TableFields& fields);

// The grid size a rows or columns box asks for: its number when it is from 1 to most, else
// nothing (the grid keeps its size).
std::optional<int> gridCount(const QString& text, int most);

// The grid's line width for a border width text: 1 to 10, or 0 (no lines) for a border of 0 or less.
int gridLineWidth(const QString& borderWidth);

// The table's HTML, lines ended by CR LF, before the tag case. The counts come from the rows and
// columns texts; a cell the grid does not have is empty.
QString BuildTable(const TableFields& fields);

namespace Dialog {
struct TableWizard
{
    using Show = std::function<DialogResult(Editor&)>;
};
} // namespace Dialog

} // namespace qhtml
