/*
 * Handles the file panes: showing them, changing their folders, and dragging or double-clicking
 * their files and icons. A ProjectSide value picks between the page list and the picture list.
 * Files arrive as bare names and are joined to their list's folder before use. A press leaves its
 * tags in dragTagPair in the editor's state for the drag to use, and a folder choice passes
 * through WizardResult.
 */
#include "core/managers/filepanecommands.h"

#include "core/base/commands/activepane.h"
#include "core/base/commands/framecommands.h"
#include "core/base/commands/markers.h"
#include "core/base/ports/editor.h"
#include "core/base/ports/mainframe.h"
#include "core/base/ports/ui.h"
#include "core/base/program/programstate.h"
#include "core/base/state/filepanes.h"
#include "core/base/text/pathtext.h"
#include "core/documents/opendocument.h"
#include "core/managers/folderchooser.h"
#include "core/managers/projectmanager.h"
#include "core/wizards/wizardcommands.h"

namespace qhtml {

namespace {

// Callers append a file name directly to this folder, so it has to end in a slash: "C:/web/" and
// "a.html" give "C:/web/a.html".
const QString& listFolder(const FilePaneState& panes, ProjectSide side)
{
    return side == ProjectSide::Pages ? panes.pageFolder() : panes.pictureFolder();
}

} // namespace

void ToggleFilePanes(Editor& editor)
{
    FilePaneState& panes = editor.frame.filePanes();
    const bool open = !panes.open();
    // The lists get their folders before the panes appear; closing leaves the lists as they are.
    if (open)
        PointFilePanes(editor);
    panes.setOpen(open, editor.state.settings.SideBarLeft);
    FocusVisiblePane(editor);
}

void PlaceFilePanes(Editor& editor)
{
    const AppSettings& s = editor.state.settings;
    if (s.OpenSideBar)
        PointFilePanes(editor);
    editor.frame.filePanes().setOpen(s.OpenSideBar, s.SideBarLeft);
}

void ChooseFileListFolder(Editor& editor, ProjectSide side)
{
    ProgramState& state = editor.state;
    // WizardResult carries the start folder into ChooseFolder and brings back the choice or the
    // cancel marker, so it must be filled before the call.
    state.tags.WizardResult() = listFolder(editor.frame.filePanes(), side);
    ChooseFolder(editor);
    const QString chosen = state.tags.WizardResult();
    if (chosen != Marker::Cancel) {
        if (side == ProjectSide::Pages) {
            state.settings.HtmlFolder = chosen;
            editor.frame.filePanes().setPageFolder(chosen);
        } else {
            state.settings.PicturesFolder = chosen;
            editor.frame.filePanes().setPictureFolder(chosen);
        }
    }
    FocusVisiblePane(editor);
}

bool PrepareFileDrag(Editor& editor, ProjectSide side, const QString& file)
{
    // Without a name the tag pair of an earlier press stays in place, so the caller has to heed
    // the false result.
    if (file.isEmpty())
        return false;
    ProgramState& state = editor.state;
    state.tags.dragTagPair = FileLinkTags(state.settings, side, listFolder(editor.frame.filePanes(), side) + file);
    return true;
}

void PrepareIconDrag(Editor& editor, ProjectSide side)
{
    editor.state.tags.dragTagPair = EmptyLinkTags(side);
}

void FileDoubleClicked(Editor& editor, ProjectSide side, const QString& file)
{
    if (side != ProjectSide::Pages)
        return;
    if (file.isEmpty()) {
        editor.ui.message(NoHtmlFileSelectedMessage);
        return;
    }
    OpenFile(editor, listFolder(editor.frame.filePanes(), side) + file);
    FocusVisiblePane(editor);
}

void IconDoubleClicked(Editor& editor, ProjectSide side)
{
    if (side == ProjectSide::Pages)
        OpenLinkWizard(editor);
    else
        OpenImageWizard(editor);
}

} // namespace qhtml
