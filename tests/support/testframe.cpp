/*
 * Enters each in-memory view in the frame's slot map for as long as the view lives, and makes the
 * frame's document windows.
 */
#include "testframe.h"

namespace qhtml::test {

MemoryView::MemoryView(TestFrame& frame, int slot) : m_frame(frame), m_slot(slot)
{
    m_frame.views[slot] = this;
}

MemoryView::~MemoryView()
{
    m_frame.views.erase(m_slot);
}

std::unique_ptr<DocumentView> TestFrame::createDocumentView(int slot)
{
    if (makeView)
        return makeView(slot);
    return std::make_unique<MemoryView>(*this, slot);
}

} // namespace qhtml::test
