#pragma once

#include <QPoint>
#include <QSize>

namespace qhtml {

class CommandTable;
struct Editor;
enum class CommandEnd;

// The floating extras tag bar: opening and closing it. Its window is the tool window
// ToolWindow::ExtrasBar; ExtrasBarState holds whether it is open, where it opens and how.

// How far the bar's first place stands from the main window's lower right corner, in twips.
inline constexpr int ExtrasBarStartRight = 3760;
inline constexpr int ExtrasBarStartBottom = 5070;

// Where the bar opens until it is first closed: near the main window's lower right corner.
void PlaceExtrasBar(Editor& editor);
// Where the bar's window, of the given size with its frame (twips), opens: at its place, moved as
// far as it takes to stand on the screen whole.
QPoint ExtrasBarOpeningPlace(const Editor& editor, QSize bar);

// The toolbar's "tagbar" button and "&Extra Tag Bar": closes the open bar, or opens it with
// "All Tags" and gives it the keyboard (Stopped, so the toolbar leaves the focus there).
CommandEnd ToggleExtrasBar(Editor& editor);
// "&Tags": opens the bar afresh with "All Tags", above every window.
void ReopenExtrasBarOnTop(Editor& editor);
// Start-up: opens the bar when OpenFloatingToolbar is on.
void OpenExtrasBarAtStartup(Editor& editor);
// Closes the bar's window; its place is kept for the next opening.
void CloseExtrasBar(Editor& editor);
// The bar's window is closing (its "&Close", its close box, or a command): it will open again at
// `position` (twips), and the "tagbar" button is released.
void ExtrasBarClosed(Editor& editor, QPoint position);
// The main window was minimised (the bar hides) or restored (an open bar shows again).
void MainWindowMinimised(Editor& editor, bool minimised);

// Registers "tagbar", "&Extra Tag Bar" and "&Tags".
void AddExtrasBarCommands(CommandTable& commands);

} // namespace qhtml
