#include "core/base/state/undostack.h"

namespace qhtml {

void UndoStack::push(PaneSnapshot snapshot)
{
    if (count() == Capacity)
        m_entries.pop_front();
    m_entries.push_back(std::move(snapshot));
}

PaneSnapshot UndoStack::popNewest()
{
    PaneSnapshot newest = std::move(m_entries.back());
    m_entries.pop_back();
    return newest;
}

} // namespace qhtml
