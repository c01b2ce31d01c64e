/*
 * Keeps document windows in numbered slots and finds the open ones. openWindows and anyChanged
 * both ask window() whether a slot counts, so closed slots drop out while their numbers stay
 * taken.
 */
#include "core/base/state/documenttable.h"

#include "core/base/ports/windowevents.h"

namespace qhtml {

// Defined here, where WindowEvents is included, because the header only declares it and unique_ptr
// needs the whole type to delete it.
DocumentSlot::DocumentSlot() = default;
DocumentSlot::DocumentSlot(DocumentSlot&&) noexcept = default;
DocumentSlot& DocumentSlot::operator=(DocumentSlot&&) noexcept = default;
DocumentSlot::~DocumentSlot() = default;

int DocumentTable::FindFreeSlot()
{
    // Growing the vector may move the slots, so a reference from slot() must not be held across
    // this call; DocumentWindow pointers stay valid.
    m_slots.emplace_back();
    return slotCount();
}

DocumentWindow* DocumentTable::window(int index) const
{
    // Slot 0, the initial activeIndex, ends here instead of making slot() throw.
    if (index < 1 || index > slotCount())
        return nullptr;
    const DocumentSlot& s = slot(index);
    return s.closed || !s.window || !s.window->isOpen() ? nullptr : s.window.get();
}

std::vector<DocumentWindow*> DocumentTable::openWindows() const
{
    std::vector<DocumentWindow*> open;
    for (int index = 1; index <= slotCount(); ++index) {
        if (DocumentWindow* w = window(index))
            open.push_back(w);
    }
    return open;
}

bool DocumentTable::anyChanged() const
{
    for (int index = 1; index <= slotCount(); ++index) {
        if (window(index) && slot(index).changed)
            return true;
    }
    return false;
}

int DocumentTable::tabOf(int slot) const
{
    for (int p = 0; p < tabs.size(); ++p) {
        if (tabs.at(p).slot == slot)
            return p;
    }
    return -1;
}

} // namespace qhtml
