#pragma once

namespace qhtml {

class DocumentWindow;
class EditPane;
struct Editor;

// The active document window (the slot of ActiveIndex), or nullptr when none is open.
DocumentWindow* ActiveWindow(const Editor& editor);
// The visible pane of the active document window: the pane every command works on.
EditPane* ActivePane(const Editor& editor);
// Gives the keyboard focus to the pane WordWrap shows in the active document window.
void FocusVisiblePane(const Editor& editor);

} // namespace qhtml
