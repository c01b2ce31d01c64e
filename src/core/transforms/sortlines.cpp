/*
 * Splits a selection into lines, sorts them with a locale's collator and joins them again.
 * linesToSort is the step before the sort, and its nullopt means there is nothing to sort;
 * sortedText does its work through sortedLines.
 */
#include "core/transforms/sortlines.h"

#include "core/base/text/lineends.h"

#include <QCollator>

#include <algorithm>

namespace qhtml {

std::optional<QStringList> linesToSort(const QString& text)
{
    if (!text.contains(u'\r'))
        return std::nullopt;
    QStringList lines;
    QString line;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'\r') {
            lines << line;
            line.clear();
            // Passes the second half of a CR LF pair; after a carriage return in last place it
            // only moves i beyond the size, which ends the loop.
            ++i;
        } else {
            line += text.at(i);
        }
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

QLocale sortLocale()
{
    const QLocale locale;
    return locale.language() == QLocale::C ? QLocale(QLocale::English) : locale;
}

QStringList sortedLines(const QStringList& lines, SortOrder order, const QLocale& locale)
{
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    QStringList sorted = lines;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&collator](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    // Equal lines swap too: "a", "A" in ascending order becomes "A", "a".
    if (order == SortOrder::Descending)
        std::reverse(sorted.begin(), sorted.end());
    return sorted;
}

QString sortedText(const QStringList& lines, SortOrder order, const QLocale& locale)
{
    QString text;
    for (const QString& line : sortedLines(lines, order, locale))
        text += line + LineEnd;
    return text;
}

} // namespace qhtml
