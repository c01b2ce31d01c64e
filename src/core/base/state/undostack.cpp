#include "core/base/state/undostack.h"

#include <algorithm>

namespace qhtml {

namespace {

// The characters two texts share at their start, and then at their end without overlapping it.
std::pair<qsizetype, qsizetype> sharedEnds(const QString& older, const QString& newer)
{
    const qsizetype most = std::min(older.size(), newer.size());
    const QChar* a = older.constData();
    const QChar* b = newer.constData();
    const qsizetype start = std::mismatch(a, a + most, b).first - a;
    const auto reversedA = std::make_reverse_iterator(a + older.size());
    const auto reversedB = std::make_reverse_iterator(b + newer.size());
    const qsizetype end = std::mismatch(reversedA, reversedA + (most - start), reversedB).first - reversedA;
    return {start, end};
}

} // namespace

void UndoStack::push(PaneSnapshot snapshot)
{
    if (!m_entries.empty()) {
        Entry& previous = m_entries.back();
        const auto [start, end] = sharedEnds(previous.snapshot.text, snapshot.text);
        previous.snapshot.text = previous.snapshot.text.mid(start, previous.snapshot.text.size() - start - end);
        previous.sharedStart = start;
        previous.sharedEnd = end;
    }
    if (count() == Capacity)
        m_entries.pop_front();
    m_entries.push_back({std::move(snapshot), 0, 0});
}

PaneSnapshot UndoStack::popNewest()
{
    PaneSnapshot newest = std::move(m_entries.back().snapshot);
    m_entries.pop_back();
    if (!m_entries.empty()) {
        Entry& previous = m_entries.back();
        previous.snapshot.text = newest.text.left(previous.sharedStart) + previous.snapshot.text
            + newest.text.right(previous.sharedEnd);
        previous.sharedStart = 0;
        previous.sharedEnd = 0;
    }
    return newest;
}

} // namespace qhtml
