#include "core/base/state/undostack.h"

#include "core/base/text/sharedends.h"

namespace qhtml {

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
