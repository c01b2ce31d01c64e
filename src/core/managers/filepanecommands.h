#pragma once

#include "core/managers/filelinks.h"

#include <QString>

namespace qhtml {

struct Editor;

// The pane switch: opening points the lists at HtmlFolder and PicturesFolder and docks the panes
// on the side SideBarLeft names; the page gets the keyboard back either way.
void ToggleFilePanes(Editor& editor);
// Start-up: the panes on the side SideBarLeft names, shown when OpenSideBar is on.
void PlaceFilePanes(Editor& editor);

// "HTML" / "Images": the folder chooser from the list's folder; the chosen folder goes into the
// list and becomes HtmlFolder (PicturesFolder), kept in memory until the settings are next saved.
void ChooseFileListFolder(Editor& editor, ProjectSide side);

// A press on a file of a list (a name in the list's folder): the file's tags are what a drag from
// the list drops. False when no file is named.
bool PrepareFileDrag(Editor& editor, ProjectSide side, const QString& file);
// A press on a list's icon: an empty link or image element to drag.
void PrepareIconDrag(Editor& editor, ProjectSide side);

// A double-click on a file of a list: a page opens in a window of its own ("NO HTML FILE
// SELECTED" when none is named); a picture does nothing.
void FileDoubleClicked(Editor& editor, ProjectSide side, const QString& file);
// A double-click on a list's icon: the Link Wizard, or the image wizard.
void IconDoubleClicked(Editor& editor, ProjectSide side);

} // namespace qhtml
