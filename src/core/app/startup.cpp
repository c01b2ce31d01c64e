#include "app/startup.h"

#include "app/buttonkeys.h"
#include "app/editor.h"
#include "app/framecommands.h"
#include "app/mainframe.h"
#include "app/pathtext.h"
#include "app/programstate.h"
#include "app/today.h"
#include "app/ui.h"
#include "documents/activepane.h"
#include "documents/documentcontroller.h"
#include "documents/documentwindows.h"
#include "documents/editpane.h"
#include "documents/newpage.h"
#include "documents/undo.h"

#include <QDir>
#include <QFile>

namespace qhtml {

namespace {

const QString PreviewFilePattern = QStringLiteral("!H$*.*");

void resetProgramValues(ProgramState& state)
{
    state.ColouringBusy = false;
    state.RedoAvailable = false;
    state.RecentLimit = 9;
    state.tags.lastTagPair = {};
    state.frame.setTabCaptions({QString()});
    state.frame.setToolbarVisible(false);
}

DocumentWindow& createFirstWindow(Editor& editor)
{
    ProgramState& state = editor.state;
    editor.frame.setMainWindowVisible(false);
    QDir::setCurrent(state.paths.ProgramFolder);
    DocumentWindow& window = LoadDocumentWindow(editor, state.documents.FindFreeSlot());
    window.setCaption(StartupCaption);
    window.view().showWindow();
    editor.frame.setMainWindowVisible(true);
    ActivateDocumentWindow(editor, window);
    state.SearchDirection = 1;
    state.documents.slot(window.slot()).changed = false;
    SetChangeState(editor, ChangeState::Unchanged);
    return window;
}

// The file named on the command line goes into window 1 in place of the new page. True when it did.
bool takeCommandLineFile(Editor& editor, DocumentWindow& window, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        editor.ui.message(CantOpenFilePrefix + path);
        return false;
    }
    BusyCursor busy(editor.ui);
    const DecodedText decoded = decodeText(file.readAll());
    if (decoded.text.size() > TextSpaceLimit) {
        editor.ui.message(TextSpaceMessage);
        return false;
    }
    ProgramState& state = editor.state;
    state.tags.WizardResult() = decoded.text;
    state.NewPageCaret = int(decoded.text.size());
    window.encoding = decoded.encoding;
    window.lineEnds = decoded.lineEnds;
    window.setCaption(path);
    return true;
}

void fillFirstWindow(Editor& editor, DocumentWindow& window, const QString& commandLineFile)
{
    ProgramState& state = editor.state;
    state.tags.WizardResult() = NewPageSkeleton(editor, shortDateToday());
    const bool fileTaken = !commandLineFile.isEmpty() && takeCommandLineFile(editor, window, commandLineFile);
    ApplyWordWrap(editor, state.settings.WordWrap);
    InsertNewPageText(editor, window.slot(), fileTaken ? PageText::AsRead : PageText::Generated);
    state.frame.setButtonEnabled(ButtonKey::SaveAll, false);
    SetChangeState(editor, ChangeState::UnChanged);
    state.documents.tabs = {{window.slot(), fileNamePart(window.caption())}};
    RefreshTabs(editor);
}

void settleFirstWindow(Editor& editor, DocumentWindow& window)
{
    ProgramState& state = editor.state;
    state.documents.slot(window.slot()).changed = false;
    SetChangeState(editor, ChangeState::Unchanged);
    LayoutBars(editor);
    if (state.settings.MaximizePad)
        window.view().maximize();
    state.frame.setButtonEnabled(ButtonKey::Save, false);
    state.frame.setButtonEnabled(ButtonKey::SaveAll, false);
    FocusVisiblePane(editor);
    EmptyUndo(editor, window);
    state.tags.lastTagPair = {};
}

} // namespace

void RunStartup(Editor& editor, const QString& commandLineFile)
{
    resetProgramValues(editor.state);
    DocumentWindow& window = createFirstWindow(editor);
    fillFirstWindow(editor, window, commandLineFile);
    settleFirstWindow(editor, window);
}

void RunShutdown(Editor& editor)
{
    editor.state.frame.setTabCaptions({QString()});
    if (editor.state.settings.DeletePreviewsOnExit) {
        QDir folder(editor.state.paths.ProgramFolder);
        for (const QString& name : folder.entryList({PreviewFilePattern}, QDir::Files | QDir::Hidden))
            folder.remove(name);
    }
}

} // namespace qhtml
