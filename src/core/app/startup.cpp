#include "core/app/startup.h"

#include "core/analysis/addonprograms.h"
#include "core/analysis/previewfiles.h"
#include "core/app/shellregistration.h"
#include "core/base/commands/activepane.h"
#include "core/base/commands/buttonkeys.h"
#include "core/base/commands/framecommands.h"
#include "core/base/commands/snapshot.h"
#include "core/base/files/shippeddata.h"
#include "core/base/ports/editor.h"
#include "core/base/ports/editpane.h"
#include "core/base/ports/mainframe.h"
#include "core/base/ports/ui.h"
#include "core/base/ports/windowplace.h"
#include "core/base/program/programstate.h"
#include "core/base/program/recentfiles.h"
#include "core/base/program/settingsfile.h"
#include "core/base/program/versionrecord.h"
#include "core/base/state/filepanes.h"
#include "core/base/text/pathtext.h"
#include "core/base/text/today.h"
#include "core/documents/diskchanges.h"
#include "core/documents/documentcontroller.h"
#include "core/documents/documentwindows.h"
#include "core/documents/newpage.h"
#include "core/documents/pagefile.h"
#include "core/documents/recoveryoffer.h"
#include "core/documents/undo.h"
#include "core/managers/filepanecommands.h"
#include "core/managers/projectfile.h"
#include "core/tags/customtagsfile.h"
#include "core/tags/extrasbar.h"
#include "core/tags/tagreference.h"
#include "core/wizards/colourschemes.h"

#include <QDir>

namespace qhtml {

namespace {

const QString WorkFolderName = QStringLiteral("work");

QString workFolderOf(const ProgramState& state)
{
    return state.paths.ProgramFolder + WorkFolderName + u'/';
}
constexpr int SmallestStoredWindowSide = 100; // twips; a stored size below it is not taken

void resetProgramValues(ProgramState& state)
{
    state.colouring.ColouringBusy = false;
    state.documents.RedoAvailable = false;
    state.tags.lastTagPair = {};
    state.frame.setTabCaptions({QString()});
    state.frame.setToolbarVisible(false);
}

// A settings file that names no folder (the first start writes none) leaves the pages and
// pictures in the work folder rather than wherever the program happens to stand.
void loadSettings(Editor& editor)
{
    LoadSettings(editor.state, editor.ui);
    AppSettings& s = editor.state.settings;
    const QString workFolder = workFolderOf(editor.state);
    if (s.HtmlFolder.isEmpty())
        s.HtmlFolder = workFolder;
    if (s.PicturesFolder.isEmpty())
        s.PicturesFolder = workFolder;
}

void loadSettingsOverDefaults(Editor& editor)
{
    ApplyDefaultSettings(editor.state.settings, currentCentredGeometry(editor.frame));
    loadSettings(editor);
}

// The stored geometry when the settings keep it and it is usable, else the current size centred.
void placeMainWindow(Editor& editor)
{
    AppSettings& s = editor.state.settings;
    const bool kept = s.SaveWindowSettings;
    const WindowGeometry current = editor.frame.mainWindowGeometry();
    const int height = kept && s.WindowHeight >= SmallestStoredWindowSide ? s.WindowHeight : current.height;
    const int width = kept && s.WindowWidth >= SmallestStoredWindowSide ? s.WindowWidth : current.width;
    const WindowGeometry centred = centredGeometry(editor.frame, height, width);
    storeWindowGeometry(s, {kept && s.WindowTop != 0 ? s.WindowTop : centred.top,
                            kept && s.WindowLeft != 0 ? s.WindowLeft : centred.left, height, width});
    editor.frame.setMainWindowGeometry(storedWindowGeometry(s));
}

// Without a kept place the window stands centred by the size it has once it is shown and laid out:
// its bars may grow it to the smallest size they need. Start-up centres it when it first shows
// (a message about the command-line file stands over it then) and after the last layout of its bars.
void centreUnlessKept(Editor& editor)
{
    const AppSettings& s = editor.state.settings;
    if (!s.SaveWindowSettings && !s.MaximizeEditor)
        editor.frame.setMainWindowGeometry(currentCentredGeometry(editor.frame));
}

// The bars may have grown the window past the size it was given: it stays on the screen, and the
// settings file keeps the size it has.
void keepLaidOutSize(Editor& editor)
{
    AppSettings& s = editor.state.settings;
    if (s.MaximizeEditor)
        return;
    const WindowGeometry given = storedWindowGeometry(s);
    const WindowGeometry laidOut = editor.frame.mainWindowGeometry();
    if (laidOut.height == given.height && laidOut.width == given.width)
        return;
    storeWindowGeometry(s, mainWindowOnScreen(editor.frame, laidOut));
    editor.frame.setMainWindowGeometry(storedWindowGeometry(s));
    SaveSettings(editor.state);
}

void placeBars(Editor& editor)
{
    AppSettings& s = editor.state.settings;
    if (s.ToolbarPosition < 1 || s.ToolbarPosition > 2)
        s.ToolbarPosition = 1;
    LayoutBars(editor);
    if (s.MaximizeEditor)
        editor.frame.maximizeMainWindow();
}

DocumentWindow& createFirstWindow(Editor& editor)
{
    ProgramState& state = editor.state;
    editor.frame.setMainWindowVisible(false);
    DocumentWindow& window = LoadDocumentWindow(editor, state.documents.FindFreeSlot());
    window.setCaption(StartupCaption);
    window.view().showWindow();
    // Maximised before the page goes in, so that the page is laid out once, at the size it shows.
    if (state.settings.MaximizePad)
        window.view().maximize();
    editor.frame.setMainWindowVisible(true);
    centreUnlessKept(editor);
    ActivateDocumentWindow(editor, window);
    RebuildRecentMenus(editor);
    state.search.FindDirection = SearchDirection::Down;
    state.documents.slot(window.slot()).changed = false;
    SetChangeState(editor, ChangeState::Unchanged);
    return window;
}

// The file named on the command line goes into window 1 in place of the new page, unless the page
// reader refuses it. True when it did. No busy pointer: the window is not on the screen yet, and
// a page the reader takes is read in a moment.
bool takeCommandLineFile(Editor& editor, DocumentWindow& window, const QString& path)
{
    const FileStamp stamp = fileStamp(path);
    const PageFile page = ReadPageFile(editor.ui, path);
    if (!page.taken())
        return false;
    ProgramState& state = editor.state;
    state.tags.WizardResult() = page.content.text;
    state.documents.NewPageCaret = int(page.content.text.size());
    window.encoding = page.content.encoding;
    window.lineEnds = page.content.lineEnds;
    window.setCaption(path);
    NoteDiskFile(editor, window, stamp);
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
    ShowAddonPrograms(editor);
    state.documents.tabs = {{window.slot(), fileNamePart(window.caption())}};
    RefreshTabs(editor);
}

// Values that hold only when the settings file can be neither read nor rebuilt: every successful
// read replaces them.
void applyStartupFallbacks(Editor& editor)
{
    ProgramState& state = editor.state;
    AppSettings& s = state.settings;
    const QString programFolder = state.paths.ProgramFolder;
    const QString workFolder = workFolderOf(state);
    s.BrowserPath.clear(); // the desktop's default browser
    s.WordWrap = false;
    s.ShowWelcomeTips = true;
    s.ShowToolbar = true;
    QDir(programFolder).mkpath(WorkFolderName);
    QDir(programFolder).mkpath(ProjectsFolderName);
    s.HtmlFolder = workFolder;
    s.HomeWizardsFolder = programFolder;
    s.PicturesFolder = workFolder;
    loadSettings(editor);
    s.HomeWizardsFolder = programFolder;
    s.HtmlFolder = workFolder;
    if (s.PicturesFolder.isEmpty())
        s.PicturesFolder = workFolder;
    loadSettings(editor);
}

void showWelcomeTips(Editor& editor)
{
    AppSettings& settings = editor.state.settings;
    if (!settings.ShowWelcomeTips || editor.ui.showWelcomeTips(true))
        return;
    settings.ShowWelcomeTips = false;
    SaveSettings(editor.state);
}

void showFirstWindow(Editor& editor, DocumentWindow& window)
{
    ProgramState& state = editor.state;
    state.documents.slot(window.slot()).changed = false;
    SetChangeState(editor, ChangeState::Unchanged);
    LayoutBars(editor);
    centreUnlessKept(editor);
    keepLaidOutSize(editor);
    state.urls.nextSlot = firstFreeUrlSlot(state.urls.saved);
    if (state.settings.MaximizePad)
        window.view().maximize();
    state.documentWizard.pageColours = NormalScheme;
}

// The settings as the file holds them, saved once more with the preview count restarted.
void saveStartupSettings(Editor& editor)
{
    loadSettings(editor);
    editor.state.preview.PreviewCounter = FirstPreviewCounter;
    SaveSettings(editor.state);
    WriteShellScript(editor.state);
    RebuildRecentMenus(editor);
    loadSettings(editor);
    LayoutBars(editor);
}

void settleFirstWindow(Editor& editor, DocumentWindow& window)
{
    ProgramState& state = editor.state;
    state.frame.setButtonEnabled(ButtonKey::Save, false);
    state.frame.setButtonEnabled(ButtonKey::SaveAll, false);
    FocusVisiblePane(editor);
    PaneGotFocus(editor, window.slot());
    EmptyUndo(editor, window);
    state.tags.lastTagPair = {};
}

} // namespace

void RunStartup(Editor& editor, const QString& commandLineFile)
{
    ProgramState& state = editor.state;
    resetProgramValues(state);
    if (!state.paths.ShippedDataFolder.isEmpty())
        copyShippedData(state.paths.ShippedDataFolder, state.paths.ProgramFolder);
    checkVersionRecord(state.paths, editor.ui);
    // A first run rebuilds the settings file silently: it is written once, after the window shows.
    if (state.paths.FirstRunOfVersion)
        state.dataFiles.hold();
    loadSettingsOverDefaults(editor);
    PointFilePanes(editor);
    placeMainWindow(editor);
    LoadCustomTags(state);
    placeBars(editor);
    DocumentWindow& window = createFirstWindow(editor);
    fillFirstWindow(editor, window, commandLineFile);
    applyStartupFallbacks(editor);
    LoadTagReference(editor);
    showFirstWindow(editor, window);
    // The extras bar's first place, by the main window as it now stands.
    PlaceExtrasBar(editor);
    settleFirstWindow(editor, window);
    PlaceFilePanes(editor);
}

void FinishStartup(Editor& editor)
{
    showWelcomeTips(editor);
    saveStartupSettings(editor);
    OpenExtrasBarAtStartup(editor);
    recordVersion(editor.state.paths);
    editor.state.dataFiles.release();
    OfferRecovery(editor);
}

void RunShutdown(Editor& editor)
{
    ProgramState& state = editor.state;
    SaveSettings(state);
    state.frame.setTabCaptions({QString()});
    if (state.settings.SaveWindowSettings) {
        storeWindowGeometry(state.settings, editor.frame.mainWindowGeometry());
        SaveSettings(state);
    }
    // A program ended before its window was ever shown still writes what its start-up held.
    state.dataFiles.release();
    editor.ui.closeHelp();
    state.recovery.finish();
    if (state.settings.DeletePreviewsOnExit)
        deletePreviewFiles(state.paths.ProgramFolder);
}

} // namespace qhtml
