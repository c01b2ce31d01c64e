/*
 * Puts the active window's page on disk and settles the name it is saved under. Each save command
 * picks a name, either the window's caption or one asked for in the save dialog, and hands it to
 * WriteFile, which asks its questions first, writes next and changes the window's state last.
 * WriteFile works on the active window only, so SaveAll and SavePrompt activate a window before
 * they save it. A window's caption doubles as its file name: it decides whether a name is asked
 * for, and the tabs and the file name panel are refreshed from it.
 */
#include "core/documents/savedocument.h"

#include "core/base/commands/activepane.h"
#include "core/base/commands/framecommands.h"
#include "core/base/files/textcodec.h"
#include "core/base/ports/editor.h"
#include "core/base/ports/editpane.h"
#include "core/base/ports/ui.h"
#include "core/base/program/programstate.h"
#include "core/base/program/recentfiles.h"
#include "core/base/state/filepanes.h"
#include "core/base/text/lineends.h"
#include "core/base/text/pathtext.h"
#include "core/documents/diskchanges.h"
#include "core/documents/documentwindows.h"
#include "core/documents/encodingchange.h"
#include "core/documents/filetypes.h"
#include "core/documents/opendocument.h"
#include "core/documents/pagefile.h"
#include "core/documents/pagewrite.h"

#include <QFileInfo>

namespace qhtml {

namespace {

// Compared with the start of a caption, letter case included, so "Untitled2" counts as untitled
// while a caption that begins with a folder does not.
const QString UntitledMark = QStringLiteral("Untitled");
const QString DefaultTitleMarker = QStringLiteral("<TITLE>_WWW_PAGE_TITLE_</TITLE>");

QString defaultTitleWarning(const QString& name)
{
    return QStringLiteral("Document : ") + name + LineEnd + LineEnd
        + QStringLiteral("is saving with the default Web page title") + LineEnd + LineEnd
        + QStringLiteral("ie. ") + DefaultTitleMarker;
}

// The name with its file name (never its folders) in lower case.
QString lowercaseFileName(const QString& name)
{
    // With the folder "C:\Web\" and the file name "Index.HTM" this gives "C:\Web\index.htm".
    return folderPart(name) + fileNamePart(name).toLower();
}

void retitleTabs(Editor& editor, int slot, const QString& caption)
{
    // The entries are found by slot, which stays the same when a save changes the caption.
    for (TabEntry& tab : editor.state.documents.tabs) {
        if (tab.slot == slot)
            tab.caption = fileNamePart(caption);
    }
    RefreshTabs(editor);
}

QString askForName(Editor& editor, const QString& folder, const QString& proposed)
{
    return editor.ui.saveFileDialog({SaveDialogTitle, folder, proposed, WebDocumentFilter});
}

// Whether name may be written over. The save dialog asked about the name chosen, not about the
// lowered one: another file of that name is replaced only when the person says so.
bool mayReplace(Editor& editor, const DocumentWindow& window, const QString& name)
{
    // The window's own file needs no question. QFileInfo compares the files' locations, so another
    // spelling of the same path does not count as another file.
    const QFileInfo target(name);
    if (!target.exists() || target == QFileInfo(window.caption()))
        return true;
    return editor.ui.message(ReplaceFileQuestion(name), MessageIcon::Exclamation, MessageButtons::YesNo)
        == Answer::Yes;
}

} // namespace

QString ReplaceFileQuestion(const QString& name)
{
    return QStringLiteral("The file ") + name + QStringLiteral(" already exists.") + LineEnd
        + QStringLiteral("Do you want to replace it ?");
}

bool isUntitled(const DocumentWindow& window)
{
    return window.caption().startsWith(UntitledMark);
}

bool WriteFile(Editor& editor, const QString& requested, bool chosenInDialog)
{
    ProgramState& state = editor.state;
    PointFilePanes(editor);
    DocumentWindow* window = ActiveWindow(editor);
    if (!window)
        return false;
    EditPane& pane = window->paneFor(state.settings.WordWrap);
    pane.setFocus();
    // The name is made complete before it is tested for existence, so a relative name is looked
    // for in the HTML folder and not in the program's current one.
    const QString asked = pathInFolder(state.settings.HtmlFolder, requested);
    // A chosen name of a file that exists was confirmed in the save dialog: it is written as chosen.
    const bool lowered = chosenInDialog && state.settings.LowercaseFilenames && !QFileInfo::exists(asked);
    // Lowering needs all three conditions: "Index.HTM" chosen in the dialog becomes "index.htm"
    // only with the setting on and no file found under the chosen name.
    const QString name = lowered ? lowercaseFileName(asked) : asked;
    // Read once, so the text that is checked below is the very text that is written. The title
    // warning only informs and the save goes on; an empty text ends it before any file is touched.
    const QString text = pane.text();
    if (text.contains(DefaultTitleMarker, Qt::CaseInsensitive))
        editor.ui.message(defaultTitleWarning(name));
    if (text.isEmpty()) {
        editor.ui.message(BlankPageMessage);
        return false;
    }
    // The names differ only when lowering changed something, and only then is the replace question
    // due. A refusal there skips the encoding question, and either refusal leaves the file and the
    // window as they were.
    if ((name != asked && !mayReplace(editor, *window, name)) || !MaySaveInEncoding(editor, *window, name, text))
        return false;
    // Concerns a save over the window's own file only; under another name that file is not written
    // to.
    if (name == window->caption() && !MayWriteOverDiskChanges(editor, *window))
        return false;
    // A failed write returns before the state below is touched, so the window keeps its caption
    // and still counts as changed.
    if (!WritePage(editor, name, pageFileBytes(text, window->encoding, window->lineEnds), state.settings.SaveBackup))
        return false;
    // The caption changes first, so that NoteDiskFile gets the window under the name just written.
    window->setCaption(name);
    NoteDiskFile(editor, *window);
    // SavePrompt reads this flag: once it is cleared, the window closes without a question.
    state.documents.slot(window->slot()).changed = false;
    state.recovery.documentClean(window->slot());
    state.frame.setFileNamePanel(fileNamePart(name));
    if (chosenInDialog)
        FollowHtmlFolder(editor, folderPart(name));
    return true;
}

void SaveActive(Editor& editor)
{
    ProgramState& state = editor.state;
    DocumentWindow* window = ActiveWindow(editor);
    if (!window)
        return;
    // Taken before the save, because WriteFile gives the window a new caption. It also tells
    // WriteFile whether the name came from the dialog.
    const bool untitled = isUntitled(*window);
    const QString name = untitled ? askForName(editor, state.settings.HtmlFolder, StartupCaption) : window->caption();
    if (name.isEmpty())
        window->setCaption(StartupCaption);
    else
        WriteFile(editor, name, untitled);
    // Runs after a failed or cancelled save too. WriteFile changes the caption only on success, so
    // what is shown here fits the window either way.
    state.frame.setFileNamePanel(fileNamePart(window->caption()));
    state.frame.setCaption(ProgramTitle + u' ');
    ShowActiveChangeState(editor);
    retitleTabs(editor, window->slot(), window->caption());
    LayoutBars(editor);
}

void SaveAs(Editor& editor)
{
    ProgramState& state = editor.state;
    DocumentWindow* window = ActiveWindow(editor);
    if (!window)
        return;
    const bool untitled = isUntitled(*window);
    // A window captioned "C:\Web\a.htm" opens the dialog in its own folder with "a.htm" proposed;
    // an untitled one starts in the HTML folder.
    const QString folder = untitled ? state.settings.HtmlFolder : folderPart(window->caption());
    const QString proposed = untitled ? StartupCaption : fileNamePart(window->caption());
    const QString name = askForName(editor, folder, proposed);
    if (!name.isEmpty()) {
        // The recent files take the caption and not the chosen name, since WriteFile may have
        // lowered it or completed its folder.
        if (WriteFile(editor, name, true))
            AddRecentFile(editor, window->caption());
    } else if (untitled)
        window->setCaption(StartupCaption);
    LayoutBars(editor);
    retitleTabs(editor, window->slot(), window->caption());
    ShowActiveChangeState(editor);
}

void SaveAll(Editor& editor)
{
    ProgramState& state = editor.state;
    DocumentWindow* active = ActiveWindow(editor);
    // Unchanged windows are saved as well, and a save that fails or is cancelled does not stop the
    // ones after it.
    for (DocumentWindow* window : state.documents.openWindows()) {
        ActivateDocumentWindow(editor, *window);
        SaveActive(editor);
    }
    // There may have been no active window at the start, and one that is no longer open must not
    // be activated.
    if (active && active->isOpen())
        ActivateDocumentWindow(editor, *active);
    LayoutBars(editor);
}

bool SavePrompt(Editor& editor, DocumentWindow& window)
{
    if (!editor.state.documents.slot(window.slot()).changed)
        return true;
    // WriteFile saves whichever window is active, so without this a Yes could write another page.
    // It also brings up the page the question is about.
    ActivateDocumentWindow(editor, window);
    const QString question = QStringLiteral("The text in [") + window.caption() + QStringLiteral("] has changed.")
        + LineEnd + QStringLiteral("Do you want to save the changes ?");
    switch (editor.ui.message(question, MessageIcon::Exclamation, MessageButtons::YesNoCancel,
                              editor.state.frame.caption())) {
    // The window may close with nothing written, and its changes are given up.
    case Answer::No:
        return true;
    case Answer::Yes: {
        const bool untitled = isUntitled(window);
        const QString name = untitled ? askForName(editor, editor.state.settings.HtmlFolder, StartupCaption.toLower())
                                      : window.caption();
        // A page that could not be written stays open: closing it would lose it.
        return !name.isEmpty() && WriteFile(editor, name, untitled);
    }
    // Cancel, like whatever else is neither Yes nor No, keeps the window open.
    default:
        return false;
    }
}

} // namespace qhtml
