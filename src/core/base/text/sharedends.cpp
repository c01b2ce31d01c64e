#include "core/base/text/sharedends.h"

#include <algorithm>
#include <iterator>

namespace qhtml {

namespace {

// Whether a cut at position would fall between the two characters of a line end.
bool splitsLineEnd(QStringView text, qsizetype position)
{
    return position > 0 && position < text.size() && text.at(position - 1) == u'\r' && text.at(position) == u'\n';
}

} // namespace

SharedEnds sharedEnds(QStringView older, QStringView newer)
{
    const qsizetype most = std::min(older.size(), newer.size());
    qsizetype start = std::mismatch(older.begin(), older.begin() + most, newer.begin()).first - older.begin();
    if (splitsLineEnd(older, start) || splitsLineEnd(newer, start))
        --start;
    const auto olderBack = std::make_reverse_iterator(older.end());
    const auto newerBack = std::make_reverse_iterator(newer.end());
    qsizetype end = std::mismatch(olderBack, olderBack + (most - start), newerBack).first - olderBack;
    if (splitsLineEnd(older, older.size() - end) || splitsLineEnd(newer, newer.size() - end))
        --end;
    return {start, end};
}

} // namespace qhtml
