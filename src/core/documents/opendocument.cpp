/*
 * Opens page files in document windows, whichever way the person names them. The dialog and
 * dropped files go through OpenChosenFile, which also keeps the recent files, while OpenRecentFile
 * goes through OpenFile and leaves the list alone. Both routes meet in openInNewWindow, which
 * completes the path, looks for a window already holding it, reads the file and hands the text to
 * showInNewWindow. The full path in a window's caption is what identifies an open file, so it must
 * be set in the same form that is later compared.
 */
#include "core/documents/opendocument.h"

#include "core/base/commands/buttonkeys.h"
#include "core/base/commands/folderoffer.h"
#include "core/base/commands/framecommands.h"
#include "core/base/commands/modaldialog.h"
#include "core/base/commands/snapshot.h"
#include "core/base/files/textcodec.h"
#include "core/base/ports/editor.h"
#include "core/base/ports/editpane.h"
#include "core/base/ports/ui.h"
#include "core/base/program/programstate.h"
#include "core/base/program/recentfiles.h"
#include "core/base/text/pathtext.h"
#include "core/colouring/colourview.h"
#include "core/documents/diskchanges.h"
#include "core/documents/documentcontroller.h"
#include "core/documents/documentwindows.h"
#include "core/documents/filetypes.h"
#include "core/documents/pagefile.h"
#include "core/documents/undo.h"

namespace qhtml {

namespace {

const QString HomeFolderQuestion = QStringLiteral("Set this folder as the home folder ? ");
const QString HomeFolderTitle = QStringLiteral("Home Folder ?");

// Strips spaces only, not tabs; a text of nothing but spaces becomes empty.
QString withoutLeadingBlanks(const QString& text)
{
    qsizetype blanks = 0;
    while (blanks < text.size() && text.at(blanks) == u' ')
        ++blanks;
    return text.mid(blanks);
}

// Shows the window already holding path, if any.
bool showIfOpen(Editor& editor, const QString& path)
{
    bool found = false;
    for (DocumentWindow* window : editor.state.documents.openWindows()) {
        // The comparison is exact, so path must already have been completed by pathInFolder; a
        // bare relative name would not match the caption.
        if (window->caption() != path)
            continue;
        found = true;
        editor.ui.message(FileAlreadyOpenMessage, MessageIcon::Critical);
        ActivateDocumentWindow(editor, *window);
    }
    return found;
}

// NotOpened covers both a file that was already open and one that was refused. TooLarge is kept
// apart because OpenChosenFile leaves such a file out of the recent files.
enum class Opening { Opened, NotOpened, TooLarge };

Opening openInNewWindow(Editor& editor, const QString& requested)
{
    ProgramState& state = editor.state;
    const QString path = pathInFolder(state.settings.HtmlFolder, withoutLeadingBlanks(requested));
    if (showIfOpen(editor, path))
        return Opening::NotOpened;
    // Starts after showIfOpen, so the "already open" message is not shown under the busy cursor,
    // and lasts until the function returns.
    BusyCursor busy(editor.ui);
    // Taken before the file is read: if another program writes the file during the read, the stamp
    // noted for the window is the older one and the difference can still be seen.
    const FileStamp stamp = fileStamp(path);
    const PageFile page = ReadPageFile(editor.ui, path);
    if (!page.taken())
        return page.refusal == PageRefusal::TooLarge ? Opening::TooLarge : Opening::NotOpened;
    DocumentWindow& window = showInNewWindow(editor, path, page.content);
    NoteDiskFile(editor, window, stamp);
    // This may change HtmlFolder, against which the next relative path is resolved; the path of
    // this file is already complete.
    FollowHtmlFolder(editor, folderPart(path));
    EmptyUndo(editor, window);
    if (state.settings.AutoColourHtml)
        ColourHtml(editor);
    // showInNewWindow cleared the flag already, but colouring may have run since.
    state.documents.slot(window.slot()).changed = false;
    SetChangeState(editor, ChangeState::UnChanged);
    return Opening::Opened;
}

} // namespace

// Also used for recovered documents, so it does nothing about undo, the disk stamp or colouring.
// The caller does those afterwards, and sets the changed flag again if the text is not what the
// disk holds.
DocumentWindow& showInNewWindow(Editor& editor, const QString& path, const DecodedText& decoded)
{
    DocumentTable& documents = editor.state.documents;
    const int slot = documents.FindFreeSlot();
    DocumentWindow& window = LoadDocumentWindow(editor, slot);
    window.setCaption(path);
    window.encoding = decoded.encoding;
    window.lineEnds = decoded.lineEnds;
    window.view().showWindow();
    ActivateDocumentWindow(editor, window);
    window.visiblePane().setText(decoded.text);
    // Cleared after setText, so that loading the text does not count as an edit.
    documents.slot(slot).changed = false;
    // The tab shows just the file name, while the caption keeps the whole path for showIfOpen.
    documents.tabs.append({slot, fileNamePart(path)});
    RefreshTabs(editor);
    SelectTabOf(editor, slot);
    return window;
}

void FollowHtmlFolder(Editor& editor, const QString& folder)
{
    OfferFolder(editor, &AppSettings::HtmlFolder, folder, HomeFolderQuestion, HomeFolderTitle);
}

bool OpenFile(Editor& editor, const QString& path)
{
    return openInNewWindow(editor, path) == Opening::Opened;
}

bool OpenCommand(Editor& editor)
{
    const QString path = editor.ui.openFileDialog(
        {QStringLiteral("Open Web Document"), editor.state.settings.HtmlFolder, QString(), WebDocumentFilter});
    return OpenChosenFile(editor, path);
}

void OpenDroppedFiles(Editor& editor, const QStringList& paths)
{
    // The result is ignored on purpose: one refused file does not keep the rest from opening.
    for (const QString& path : paths)
        OpenChosenFile(editor, path);
}

bool OpenChosenFile(Editor& editor, const QString& path)
{
    ProgramState& state = editor.state;
    // Stays NotOpened when the dialog was cancelled; the frame caption and change state are still
    // refreshed below.
    Opening opening = Opening::NotOpened;
    if (!path.isEmpty()) {
        // A file too large to open does not join the recent files; one that could not be read does.
        opening = openInNewWindow(editor, path);
        if (opening == Opening::TooLarge)
            return false;
        // A file that was already open gets here too, and so joins the recent files.
        AddRecentFile(editor, path);
    }
    state.frame.setCaption(ProgramTitle + u' ');
    ShowActiveChangeState(editor);
    return opening == Opening::Opened;
}

bool OpenRecentFile(Editor& editor, const QString& path)
{
    // Paired with the call at the end; a return added between the two would leave the extras bar
    // in its modal state.
    ExtrasBarForModal(editor, false);
    const bool opened = OpenFile(editor, path);
    if (opened)
        RebuildRecentMenus(editor);
    LayoutBars(editor);
    ExtrasBarForModal(editor, true);
    return opened;
}

} // namespace qhtml
