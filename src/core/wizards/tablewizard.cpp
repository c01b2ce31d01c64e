/*
 * Turns the texts typed on the table wizard into HTML and into numbers for its grid. BuildTable
 * joins the opening tag, an optional caption, one line for each row and the closing tag. Counts
 * stay text in TableFields and are read through leadingNumber where they are needed, so each
 * reader sets its own limits.
 */
#include "core/wizards/tablewizard.h"

#include "core/base/text/leadingnumber.h"
#include "core/base/text/lineends.h"

#include <algorithm>

namespace qhtml {

namespace {

int tableCount(const QString& text)
{
    // The cap comes before the rounding, while the number is still a double, so a huge count never
    // has to fit an int: 5000 gives 200.
    return roundHalfEven(std::min(leadingNumber(text), double(MaxTableCount)));
}

void clampCount(QString& text)
{
    // Only a text above the limit is rewritten: "250" becomes "200", while "12" stays as typed.
    if (leadingNumber(text) > MaxTableCount)
        text = QString::number(MaxTableCount);
}

QString openingTag(const TableFields& fields)
{
    // All five sizes share the one unit of the dialog.
    QString tag = QStringLiteral("<TABLE") + sizeAttribute(QStringLiteral("BORDER"), fields.borderWidth, fields.unit)
        + sizeAttribute(QStringLiteral("WIDTH"), fields.width, fields.unit)
        + sizeAttribute(QStringLiteral("HEIGHT"), fields.height, fields.unit)
        + sizeAttribute(QStringLiteral("CELLPADDING"), fields.cellPadding, fields.unit)
        + sizeAttribute(QStringLiteral("CELLSPACING"), fields.cellSpacing, fields.unit);
    if (fields.colourCode)
        tag += QStringLiteral(" BGCOLOR=\"") + *fields.colourCode + u'"';
    return tag + u'>' + LineEnd;
}

// The grid's text at a row and column counted from 1; empty outside the grid.
QString cellText(const TableFields& fields, int row, int column)
{
    // QList::value gives an empty item for an index outside the list, so a table of 200 rows can
    // be built from a grid of 20.
    return fields.cells.value(row - 1).value(column - 1);
}

QString tableRow(const TableFields& fields, int row, int columns)
{
    // The heading counts are compared unrounded: 1.5 heading rows cover row 1 but not row 2.
    const double headingRows = leadingNumber(fields.headingRows);
    const double headingColumns = leadingNumber(fields.headingColumns);
    QString line = QStringLiteral("<TR>");
    for (int column = 1; column <= columns; ++column) {
        // Either count is enough. With one heading row and one heading column, row 1 column 3 and
        // row 3 column 1 are TH, row 2 column 2 is TD.
        const QString cell = headingRows >= row || headingColumns >= column ? QStringLiteral("TH")
                                                                             : QStringLiteral("TD");
        line += u'<' + cell + u'>' + cellText(fields, row, column) + QStringLiteral("</") + cell + u'>';
    }
    return line + QStringLiteral("</TR>") + LineEnd;
}

} // namespace

void clampTableCounts(TableFields& fields)
{
    clampCount(fields.rows);
    clampCount(fields.columns);
}

std::optional<int> gridCount(const QString& text, int most)
{
    const double count = leadingNumber(text);
    // The range is tested before rounding, so 0.6 is refused although it is nearer to 1 than to 0.
    if (count < 1 || count > most)
        return std::nullopt;
    return roundHalfEven(count);
}

int gridLineWidth(const QString& borderWidth)
{
    constexpr double widest = 10;
    const double width = leadingNumber(borderWidth);
    // A thin border such as 0.3 would round to no line, so any width above 0 gives at least 1; 25
    // gives 10.
    return width <= 0 ? 0 : std::max(1, roundHalfEven(std::min(width, widest)));
}

QString BuildTable(const TableFields& fields)
{
    QString table = openingTag(fields);
    if (!fields.caption.isEmpty())
        table += QStringLiteral("<CAPTION ALIGN=TOP>") + fields.caption + QStringLiteral("</CAPTION>") + LineEnd;
    // tableCount caps the counts again, so the limit holds even if clampTableCounts was not
    // called. A count of 0 rows leaves a table without TR lines.
    const int rows = tableCount(fields.rows);
    const int columns = tableCount(fields.columns);
    for (int row = 1; row <= rows; ++row)
        table += tableRow(fields, row, columns);
    return table + QStringLiteral("</TABLE>") + LineEnd;
}

} // namespace qhtml
