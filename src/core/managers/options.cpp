/*
 * Runs the options dialog and carries its results into the settings, the bars and the open
 * documents. The dialog works on an OptionsFields copy; on OK, OpenOptions hands it to
 * ApplyOptions, which stores it first because the steps after it work from the settings. The other
 * functions serve single buttons of the dialog. Browsing for a program changes only the fields,
 * which wait for OK, while the font, the window position and the restored defaults reach the
 * settings at once.
 */
#include "core/managers/options.h"

#include "core/analysis/addonprograms.h"
#include "core/analysis/browserpreview.h"
#include "core/base/commands/activepane.h"
#include "core/base/commands/framecommands.h"
#include "core/base/commands/markers.h"
#include "core/base/commands/modaldialog.h"
#include "core/base/ports/editor.h"
#include "core/base/ports/editpane.h"
#include "core/base/ports/mainframe.h"
#include "core/base/ports/ui.h"
#include "core/base/ports/windowplace.h"
#include "core/base/program/largedocuments.h"
#include "core/base/program/programstate.h"
#include "core/base/program/settingsfile.h"
#include "core/base/state/filepanes.h"
#include "core/colouring/colouringguard.h"
#include "core/colouring/colourview.h"
#include "core/documents/documentwindows.h"
#include "core/managers/folderchooser.h"

namespace qhtml {

namespace {

// The main window's standard size, in twips.
constexpr int StandardWindowHeight = 6585;
constexpr int StandardWindowWidth = 9660;

WindowGeometry restoredGeometry(const MainFrame& frame)
{
    return centredGeometry(frame, StandardWindowHeight, StandardWindowWidth);
}

// After wrapping was switched: in every window the pane now shown takes the text of the other and
// is coloured again, each window in turn the active one while it is coloured.
void refillSwitchedPanes(Editor& editor)
{
    DocumentTable& documents = editor.state.documents;
    const bool wordWrap = editor.state.settings.WordWrap;
    const int active = documents.activeIndex;
    for (DocumentWindow* window : documents.openWindows()) {
        EditPane& shown = window->paneFor(wordWrap);
        const QString text = window->paneFor(!wordWrap).text();
        // Equal text is not set again, but the colouring below still runs for the window.
        if (shown.text() != text) {
            // The guard lives only for this block, so it covers the text change and is gone when
            // RefreshColouring is called.
            const ColouringGuard copying(editor.state);
            shown.setText(text);
        }
        documents.activeIndex = window->slot();
        RefreshColouring(editor);
    }
    documents.activeIndex = active;
}

} // namespace

bool OpenOptions(Editor& editor)
{
    ProgramState& state = editor.state;
    // The active window, the caret and WordWrap are read before the dialog runs, because applying
    // the fields can change all three.
    const int active = state.documents.activeIndex;
    const EditPane* pane = ActivePane(editor);
    const int caret = pane ? pane->selStart() : 0;
    const bool wordWrap = state.settings.WordWrap;
    ExtrasBarForModal(editor, false);
    const std::optional<OptionsFields> fields = editor.ui.dialogs.run<Dialog::Options>(editor);
    if (fields)
        ApplyOptions(editor, *fields, wordWrap);
    // Comes before the cancel test so that the bar is handled on both paths.
    ExtrasBarForModal(editor, true);
    if (!fields)
        return false;
    if (DocumentWindow* window = state.documents.window(active)) {
        ActivateDocumentWindow(editor, *window);
        // The pane is looked up with the new WordWrap value: after a switch the caret belongs in
        // the pane now shown, not in the one it was read from.
        window->paneFor(state.settings.WordWrap).setSelStart(caret);
    }
    return true;
}

void ApplyOptions(Editor& editor, const OptionsFields& fields, bool wordWrapWhenOpened)
{
    ProgramState& state = editor.state;
    StoreOptionsFields(fields, state.settings);
    // This option lives outside AppSettings, so StoreOptionsFields does not carry it, and it is
    // set here only when it changed.
    if (fields.largeDocuments != state.largeDocuments.LargeDocuments)
        SetLargeDocuments(state, fields.largeDocuments);
    LayoutBars(editor);
    ShowAddonPrograms(editor);
    SaveSettings(state);
    FilePaneState& panes = editor.frame.filePanes();
    // The panes' present open state is passed back unchanged, so only their side can change here;
    // OpenSideBar is not consulted.
    panes.setOpen(panes.open(), state.settings.SideBarLeft);
    for (DocumentWindow* window : state.documents.openWindows())
        RestyleWindow(editor, *window);
    state.spelling.announceChange();
    // The stored WordWrap was already overwritten above, so the old value has to come in as a
    // parameter.
    if (state.settings.WordWrap == wordWrapWhenOpened)
        return;
    ApplyWordWrap(editor, state.settings.WordWrap);
    refillSwitchedPanes(editor);
}

bool ChangeEditorFont(Editor& editor)
{
    AppSettings& s = editor.state.settings;
    const EditorFont start = editorFont(s);
    const std::optional<EditorFont> chosen = editor.ui.dialogs.run<Dialog::EditorFontChooser>(editor, start);
    if (!chosen)
        return false;
    s.EditorFontName = chosen->name;
    s.EditorFontSize = normalisedFontSize(chosen->size);
    s.EditorFontBold = chosen->bold;
    s.EditorFontItalic = chosen->italic;
    return true;
}

// A window whose bars need more than the standard size stands centred by the size it takes, and
// on the screen.
void RestoreMainWindowPosition(Editor& editor)
{
    const WindowGeometry geometry = restoredGeometry(editor.frame);
    storeWindowGeometry(editor.state.settings, geometry);
    editor.frame.setMainWindowGeometry(storedWindowGeometry(editor.state.settings));
    // The frame may take another size than the one asked for. If it needs a height of 7000 instead
    // of 6585, it is placed a second time by the size it has, while the settings keep the standard
    // geometry written above.
    const WindowGeometry taken = editor.frame.mainWindowGeometry();
    if (taken.height != geometry.height || taken.width != geometry.width)
        editor.frame.setMainWindowGeometry(mainWindowOnScreen(editor.frame, currentCentredGeometry(editor.frame)));
}

bool MainWindowRestored(const Editor& editor)
{
    // Tries the restore on a copy of the settings and looks at the stored geometry, not at the
    // frame. Both sides are read through storedWindowGeometry, so whatever storing does to the
    // numbers affects them alike.
    AppSettings restored = editor.state.settings;
    storeWindowGeometry(restored, restoredGeometry(editor.frame));
    return storedWindowGeometry(restored) == storedWindowGeometry(editor.state.settings);
}

bool RestoreDefaultSettings(Editor& editor, OptionsFields& fields)
{
    if (editor.ui.message(RestoreDefaultsQuestion, MessageIcon::Question, MessageButtons::YesNo, RestoreDefaultsCaption)
        != Answer::Yes)
        return false;
    ApplyDefaultSettings(editor.state.settings, currentCentredGeometry(editor.frame));
    // Loaded after the defaults are in the settings, so the fields show the new values;
    // largeDocuments is not a setting and keeps its mark.
    LoadOptionsFields(editor.state.settings, fields);
    return true;
}

void BrowseForBrowser(Editor& editor, OptionsFields& fields)
{
    const QString path = editor.ui.openFileDialog({BrowserQuestionTitle, QString(), QString(), ProgramFileFilter});
    if (path.isEmpty())
        return;
    fields.browserPath = path;
    // A program that gives no known kind leaves the marked browser name alone, though its path is
    // taken.
    const QString kind = browserKindOfProgram(path);
    if (!kind.isEmpty())
        fields.browserKind = kind;
}

void BrowseForAddon(Editor& editor, OptionsFields& fields, int row)
{
    const QString path = editor.ui.openFileDialog({AddonLocationTitle, QString(), QString(), ProgramFileFilter});
    if (path.isEmpty())
        return;
    const QString name = editor.ui.inputBox(AddonNamePrompt, AddonNameTitle, ProposedAddonName(path));
    if (name.isEmpty())
        return;
    // Both answers are in before either field is written, so a row never gets a path without its
    // name. The row must be below AddonCount, since at() throws for any other.
    fields.addonName.at(row) = name.left(AddonNameLength);
    fields.addonPath.at(row) = AddonCommandLine(path);
}

void ChooseOptionsFolder(Editor& editor, QString& folder)
{
    // A reference to WizardResult itself, so after the call it shows what ChooseFolder left there.
    QString& result = editor.state.tags.WizardResult();
    result = folder;
    ChooseFolder(editor);
    if (result != Marker::Cancel)
        folder = result;
}

} // namespace qhtml
