#pragma once

#include <QString>

namespace qhtml {

struct Editor;

// Writes the change state: status bar panel 1 shows it, and the save buttons follow it.
void SetChangeState(Editor& editor, const QString& text);
// The change state of the active window's Changed flag.
void ShowActiveChangeState(Editor& editor);

// Why the tab strip is refreshed: after a window closed, a strip of fewer than two tabs is left
// as it is.
enum class TabRefresh { Always, AfterClose };

// Makes the tab strip show one tab per open window with its caption.
void RefreshTabs(Editor& editor, TabRefresh when = TabRefresh::Always);
// The tab strip's current tab becomes the first one showing the slot.
void SelectTabOf(Editor& editor, int slot);
// The user chose tab position p (from 0): its window becomes active, unless the program itself
// is changing the tabs.
void TabSelected(Editor& editor, int p);

// Places the toolbar strip and the tab strip (ToolbarPosition, TabBarPosition) and shows the
// toolbar strip as ShowToolbar says.
void LayoutBars(Editor& editor);
// "&Toolbar" (F5): the toolbar strip on or off.
void ToggleToolbar(Editor& editor, bool on);

// Points the page list at HtmlFolder and the picture list at PicturesFolder; a folder that does
// not exist leaves its list as it was.
void PointFilePanes(Editor& editor);
// Hides the panes (the last document window closed).
void HideFilePanes(Editor& editor);

} // namespace qhtml
