/*
 * Compares the file stamp a window holds with the stamp its file has now, and lets the user settle
 * a difference. NoteDiskFile records the stamp, and WatchOpenFiles watches the files of windows
 * that hold one. CheckDiskChanges and MayWriteOverDiskChanges make the comparison, the latter
 * before a save, and either can end in a reload that replaces both text and stamp. A window
 * without a stamp is passed over.
 */
#include "core/documents/diskchanges.h"

#include "core/base/commands/activepane.h"
#include "core/base/commands/buttonkeys.h"
#include "core/base/commands/framecommands.h"
#include "core/base/commands/snapshot.h"
#include "core/base/ports/editor.h"
#include "core/base/ports/editpane.h"
#include "core/base/ports/ui.h"
#include "core/base/program/programstate.h"
#include "core/base/text/lineends.h"
#include "core/colouring/colourview.h"
#include "core/documents/pagefile.h"

#include <QDir>

#include <algorithm>

namespace qhtml {

namespace {

// The caption doubles as the file's path: one that is not an absolute path means the window has no
// file.
bool hasFile(const DocumentWindow& window)
{
    return QDir::isAbsolutePath(window.caption());
}

// The window's text no longer matches its file: it counts as changed until it is saved.
void keepWindowText(Editor& editor, DocumentWindow& window)
{
    // The slot's flag, the recovery state and the shown change state go together; reload sets the
    // same three the other way.
    editor.state.documents.slot(window.slot()).changed = true;
    editor.state.recovery.documentChanged(window.slot());
    SetChangeState(editor, ChangeState::Changed);
}

// The file's text goes into the active window, which is then unchanged. Undo brings back the
// text it held. A file the page reader refuses (it says why) leaves the window's text.
void reload(Editor& editor, DocumentWindow& window)
{
    // Taken before the file is read. If the file changes during the reading, the window keeps the
    // older stamp and the next check finds the difference.
    const FileStamp stamp = fileStamp(window.caption());
    const PageFile page = ReadPageFile(editor.ui, window.caption());
    if (!page.taken()) {
        keepWindowText(editor, window);
        return;
    }
    EditPane& pane = window.visiblePane();
    const int caret = pane.selStart();
    // Only after the page was taken, so a refused file adds no undo step, and before setText, so
    // the snapshot holds the old text.
    TakeSnapshot(editor);
    window.encoding = page.content.encoding;
    window.lineEnds = page.content.lineEnds;
    pane.setText(page.content.text);
    // The caret stays where it was if the new text is long enough: from 500 it goes to 300 in a
    // text of 300 characters.
    pane.setSelStart(std::min(caret, pane.length()));
    if (editor.state.settings.AutoColourHtml)
        ColourHtml(editor);
    // A text change can mark the window as changed (DocumentController::paneTextChanged), so the
    // marks are cleared only after the text is in and coloured.
    editor.state.documents.slot(window.slot()).changed = false;
    editor.state.recovery.documentClean(window.slot());
    SetChangeState(editor, ChangeState::UnChanged);
    window.diskStamp = stamp;
}

Answer ask(Editor& editor, const QString& question, MessageButtons buttons, Answer defaultButton,
           const QStringList& words)
{
    return editor.ui.showMessage({question, ProgramTitle, MessageIcon::Exclamation, buttons, defaultButton, words});
}

} // namespace

QString ChangedOnDiskQuestion(const QString& path)
{
    return path + LineEnd + QStringLiteral("has changed on the disk since this window read or saved it.") + LineEnd
        + LineEnd + QStringLiteral("Reload it, or keep the text of this window? After a reload, Undo brings this text back.");
}

QString ChangedBeforeSaveQuestion(const QString& path)
{
    return path + LineEnd + QStringLiteral("has changed on the disk since this window read or saved it.") + LineEnd
        + LineEnd + QStringLiteral("Saving writes the text of this window over that change.");
}

QString GoneFromDiskMessage(const QString& path)
{
    return path + LineEnd + QStringLiteral("is no longer on the disk: it was deleted or moved.") + LineEnd + LineEnd
        + QStringLiteral("The text stays in this window; saving writes the file again.");
}

void NoteDiskFile(Editor& editor, DocumentWindow& window, std::optional<FileStamp> stamp)
{
    // A stamp handed in is dropped when the window has no file; with a file and no stamp given,
    // the file is looked at now.
    if (!hasFile(window))
        stamp.reset();
    else if (!stamp)
        stamp = fileStamp(window.caption());
    window.diskStamp = stamp;
    // Follows the new stamp, since the watch list is built from the windows that hold one.
    WatchOpenFiles(editor);
}

void WatchOpenFiles(Editor& editor)
{
    QStringList files;
    for (const DocumentWindow* window : editor.state.documents.openWindows()) {
        if (window->diskStamp)
            files << window->caption();
    }
    editor.state.fileWatch.watchOnly(files);
}

void CheckDiskChanges(Editor& editor)
{
    DocumentWindow* window = ActiveWindow(editor);
    // No question comes up while a pane is being painted; ColourHtml itself sets the focus as it
    // works.
    if (!window || !window->diskStamp || editor.state.colouring.ColouringBusy)
        return;
    const FileStamp now = fileStamp(window->caption());
    if (now == *window->diskStamp)
        return;
    // Told once: a focus change while the question is up finds nothing new.
    window->diskStamp = now;
    WatchOpenFiles(editor);
    // The stamp of a missing file is kept as well, so a file that comes back differs from it and
    // is noticed.
    if (!now.exists) {
        editor.ui.message(GoneFromDiskMessage(window->caption()), MessageIcon::Exclamation);
        keepWindowText(editor, *window);
        return;
    }
    const bool changed = editor.state.documents.slot(window->slot()).changed;
    // The default button avoids losing work: a window with unsaved changes keeps its text, an
    // unchanged one takes the file's.
    const Answer answer = ask(editor, ChangedOnDiskQuestion(window->caption()), MessageButtons::YesNo,
                              changed ? Answer::No : Answer::Yes, {ReloadButton, KeepTextButton});
    if (answer == Answer::Yes)
        reload(editor, *window);
    else
        keepWindowText(editor, *window);
}

bool MayWriteOverDiskChanges(Editor& editor, DocumentWindow& window)
{
    if (!window.diskStamp)
        return true;
    const FileStamp now = fileStamp(window.caption());
    // With the file gone there is no change to write over, so the save goes on unasked.
    if (now == *window.diskStamp || !now.exists)
        return true;
    // Here Reload is the No button, while in CheckDiskChanges it is Yes, so the answers of the two
    // questions cannot be handled alike.
    switch (ask(editor, ChangedBeforeSaveQuestion(window.caption()), MessageButtons::YesNoCancel, Answer::Cancel,
                {SaveAnywayButton, ReloadButton})) {
    case Answer::Yes:
        // The stamp stays as it was, so the question returns on the next save unless a newer stamp
        // has been recorded by then.
        return true;
    case Answer::No:
        reload(editor, window);
        // The save stops here: after the reload the text that was to be written is no longer in
        // the window.
        return false;
    default:
        return false;
    }
}

} // namespace qhtml
