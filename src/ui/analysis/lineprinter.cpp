/*
 * Lays plain text out on a printer in rows of equal height. rowsOf cuts each line to the page
 * width, printPlainLines places the rows and changes pages, and printCopies repeats the whole job.
 */
#include "ui/analysis/lineprinter.h"

#include <QFontDatabase>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace qhtml {

namespace {

// The rows a line takes on a page that holds columns characters across.
QStringList rowsOf(const QString& line, qsizetype columns)
{
    QStringList rows;
    for (qsizetype from = 0; from < line.size(); from += columns)
        rows << line.mid(from, columns);
    // An empty line still yields one empty row, so blank lines keep their height on paper.
    return rows.isEmpty() ? QStringList{QString()} : rows;
}

} // namespace

bool printPlainLines(QPrinter& printer, const QStringList& lines)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    painter.setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    const QFontMetrics metrics = painter.fontMetrics();
    const int lineHeight = metrics.lineSpacing();
    // At least one column is needed, since rowsOf steps by this number and would never end with 0.
    const qsizetype columns = std::max(1, printer.width() / std::max(1, metrics.horizontalAdvance(u'M')));
    int top = 0;
    for (const QString& line : lines) {
        for (const QString& row : rowsOf(line, columns)) {
            if (top > 0 && top + lineHeight > printer.height()) {
                if (!printer.newPage())
                    return false;
                top = 0;
            }
            // drawText takes the baseline, hence the ascent below the row's top.
            painter.drawText(0, top + metrics.ascent(), row);
            top += lineHeight;
        }
    }
    return painter.end();
}

bool printCopies(QPrinter& printer, const QStringList& lines)
{
    const int copies = printer.copyCount();
    // With the count left at 3, each of the three jobs could itself print three copies.
    printer.setCopyCount(1);
    for (int copy = 0; copy < copies; ++copy)
        if (!printPlainLines(printer, lines))
            return false;
    return true;
}

} // namespace qhtml
