#pragma once

#include <QString>

namespace qhtml {

class DocumentWindow;
struct Editor;

inline const QString StartupCaption = QStringLiteral("Untitled.htm");

// Makes the window of a slot that FindFreeSlot gave: its panes, the pane WordWrap shows, the
// editor font and an empty undo history. It is not shown yet.
DocumentWindow& LoadDocumentWindow(Editor& editor, int slot);

// Brings the window to the front and makes it the active document window.
void ActivateDocumentWindow(Editor& editor, DocumentWindow& window);
// The window of a slot became active, or its pane got the focus, on screen.
void WindowActivated(Editor& editor, int slot);
void PaneGotFocus(Editor& editor, int slot);
// The mouse moved over a pane: with AutoActivateUnderMouse its window becomes the active one.
void PaneMouseMoved(Editor& editor, int slot);
// The window of a slot is asked to close (its close box); false when it stays open.
bool RequestClose(Editor& editor, int slot);

// Shows in every open window the pane that wrapping on or off asks for, keeping the caret.
void ApplyWordWrap(Editor& editor, bool on);

// Paints the whole text of both panes in the editor font and NormalTextColour, keeping each pane's
// selection; painting is not editing. The colour view is gone until the text is coloured again.
void RestyleWindow(Editor& editor, DocumentWindow& window);

// The steps after a window closed: its slot is marked closed and its tab goes; the last window
// leaves the main window empty.
void UnloadDocumentWindow(Editor& editor, DocumentWindow& window);

// "Cl&ose": the active window, after its save question. False when the question kept it open.
bool CloseActiveWindow(Editor& editor);
// "&Close All": every window in turn, stopping at the first that stays open.
bool CloseAllWindows(Editor& editor);

} // namespace qhtml
