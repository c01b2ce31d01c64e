/*
 * Converts between the slots of the URL list and a flat run of lines.
 */
#include "core/base/program/urllistlines.h"

#include <algorithm>

namespace qhtml {

namespace {

constexpr int UrlListLineCount = (UrlListLast + 1) * UrlLinesPerSlot;

} // namespace

void readUrlLines(const QStringList& lines, SavedUrlList& list)
{
    const int read = std::min(int(lines.size()), UrlListLineCount);
    for (int i = 0; i < read; ++i) {
        SavedUrl& slot = list[i / UrlLinesPerSlot];
        (i % UrlLinesPerSlot == 0 ? slot.Url : slot.Description) = lines.at(i);
    }
}

QStringList urlListLines(const SavedUrlList& list)
{
    QStringList lines;
    for (const SavedUrl& slot : list)
        lines << slot.Url << slot.Description;
    return lines;
}

} // namespace qhtml
