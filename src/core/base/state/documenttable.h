#pragma once

#include "core/base/state/documentwindow.h"

#include <QList>
#include <QString>

#include <memory>
#include <vector>

namespace qhtml {

class WindowEvents;

struct DocumentSlot
{
    DocumentSlot();
    DocumentSlot(DocumentSlot&&) noexcept;
    DocumentSlot& operator=(DocumentSlot&&) noexcept;
    ~DocumentSlot();

    bool closed = false;
    bool changed = false; // the text differs from what was last loaded or saved
    std::unique_ptr<DocumentWindow> window;
    std::unique_ptr<WindowEvents> controller;
};

// One tab of the tab strip: the window it stands for and its caption.
struct TabEntry
{
    int slot = 0;
    QString caption;
};

// Every document window of the run, by slot number from 1. A slot is never reused: a closed window
// keeps its slot, marked closed, and a new window always takes the next number.
class DocumentTable
{
public:
    // Appends a slot, neither closed nor changed, and returns its number.
    int FindFreeSlot();
    int slotCount() const { return int(m_slots.size()); }
    DocumentSlot& slot(int index) { return m_slots.at(index - 1); }
    const DocumentSlot& slot(int index) const { return m_slots.at(index - 1); }
    // The window of a slot, or nullptr for a closed or unknown slot.
    DocumentWindow* window(int index) const;

    // The open windows in slot order.
    std::vector<DocumentWindow*> openWindows() const;
    bool anyChanged() const;

    // The tab strip: one entry per open window, in tab order (TabOrder and TabCaptions).
    QList<TabEntry> tabs;
    int openCount() const { return int(tabs.size()); }
    // The first tab position (from 0) showing the slot, or -1.
    int tabOf(int slot) const;

    int activeIndex = 0; // slot of the most recently activated window

    bool RedoAvailable = false; // one permission to redo, for the whole program
    int NewPageCaret = 0;       // where the caret goes after a new page's text is put in

private:
    std::vector<DocumentSlot> m_slots;
};

} // namespace qhtml
