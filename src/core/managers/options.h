#pragma once

#include "core/base/ports/editorfont.h"
#include "core/managers/optionsfields.h"

#include <functional>
#include <optional>

namespace qhtml {

struct Editor;

namespace Dialog {
// "Quorbel HTML - Options": the fields as OK left them, nothing when cancelled or closed.
struct Options
{
    using Show = std::function<std::optional<OptionsFields>(Editor&)>;
};

// The font dialog of the screen fonts, preset with the editor font; nothing when cancelled.
struct EditorFontChooser
{
    using Show = std::function<std::optional<EditorFont>(Editor&, const EditorFont& start)>;
};
} // namespace Dialog

// Tools > "&Options": the options dialog with the extras bar aside; after OK the fields are stored
// and applied, and the window that was active comes to the front again with its caret where it
// stood. False when the dialog was cancelled.
bool OpenOptions(Editor& editor);

// OK: stores the fields, shows or hides and places the bars, follows the add-on names in the
// menus, saves the settings file, docks the file panes, and paints every open document window in
// the editor font and text colour; when WordWrap differs from its value when the dialog opened,
// every window shows the other pane, which takes the text and is coloured again.
void ApplyOptions(Editor& editor, const OptionsFields& fields, bool wordWrapWhenOpened);

// "Change Editor Font": the font dialog preset with the editor font; what it gives becomes the
// editor font at once. False when it was cancelled: nothing changes.
bool ChangeEditorFont(Editor& editor);

// "Restore Main Window Position": the main window's standard size, centred, in the settings and
// on the screen at once. MainWindowRestored tells whether it already stands so.
void RestoreMainWindowPosition(Editor& editor);
bool MainWindowRestored(const Editor& editor);

// "Restore default settings": after Yes to the question, the defaults are applied and loaded into
// the fields (an option group matching none keeps its mark). False after No: nothing changes.
bool RestoreDefaultSettings(Editor& editor, OptionsFields& fields);

// "..." of "Browser Location :": the chosen program, with the browser name its file name tells.
void BrowseForBrowser(Editor& editor, OptionsFields& fields);
// "..." of add-on row n (from 0): the chosen program and the name answered for it (cut to its
// length); nothing changes when either question is cancelled.
void BrowseForAddon(Editor& editor, OptionsFields& fields, int row);
// ".." of a folder: the folder chooser from the folder; cancelled, the folder stays.
void ChooseOptionsFolder(Editor& editor, QString& folder);

} // namespace qhtml
