/*
 * Makes, activates, restyles and closes document windows, each with two panes, one for word wrap
 * on and one for off. Loading puts a window and its controller into the slot's record and connects
 * both panes to that controller. Later events arrive with a slot number and are handed to the
 * slot's controller, which carries out the steps and decides whether a window may close. Unloading
 * takes the window's tab away, makes a neighbour active and closes the view last. The table of
 * slots and tabs in the program state is shared by all of this.
 */
#include "core/documents/documentwindows.h"

#include "core/base/commands/framecommands.h"
#include "core/base/ports/editor.h"
#include "core/base/ports/editpane.h"
#include "core/base/ports/mainframe.h"
#include "core/base/program/programstate.h"
#include "core/base/program/recentfiles.h"
#include "core/base/state/filepanes.h"
#include "core/base/text/pathtext.h"
#include "core/colouring/colouringguard.h"
#include "core/documents/diskchanges.h"
#include "core/documents/documentcontroller.h"

#include <algorithm>

namespace qhtml {

namespace {

// The hiding comes first, so a switch from one pane to the other never has both on screen.
void showPaneFor(DocumentWindow& window, bool wordWrap)
{
    EditPane& shown = window.paneFor(wordWrap);
    EditPane& hidden = window.paneFor(!wordWrap);
    hidden.setVisible(false);
    shown.setVisible(true);
}

// The editor font and the text colour of the settings, onto the selection or, with nothing
// selected, as the style of what is typed next.
void styleSelection(EditPane& pane, const AppSettings& settings)
{
    pane.setEditorFont(editorFont(settings));
    pane.setSelColor(settings.NormalTextColour);
}

// The editor font from the settings, made sane, as the style of what is typed next.
void applyEditorFont(AppSettings& settings, DocumentWindow& window)
{
    // The corrected values are written back into the settings themselves, so every later reader
    // gets them too.
    settings.EditorFontSize = normalisedFontSize(settings.EditorFontSize);
    if (settings.EditorFontName == QStringLiteral("Sans Serif"))
        settings.EditorFontName = QStringLiteral("MS Sans Serif");
    styleSelection(window.Text1(), settings);
    styleSelection(window.text2(), settings);
    // Two equal swatch colours are both replaced by the pair that a default-built AppSettings
    // holds.
    if (settings.SwatchColourA == settings.SwatchColourB) {
        const AppSettings defaults;
        settings.SwatchColourA = defaults.SwatchColourA;
        settings.SwatchColourB = defaults.SwatchColourB;
    }
}

void leaveMainWindowEmpty(Editor& editor)
{
    ProgramState& state = editor.state;
    state.frame.setChangeLabel(QString());
    // The status bar names no file once none is open.
    state.frame.setFileNamePanel(QString());
    state.frame.setCaption(ProgramTitle + u' ');
    // The toolbar's state has to be read before the next line hides it, or the setting would
    // always become false.
    state.settings.ShowToolbar = state.frame.toolbarVisible();
    state.frame.setToolbarVisible(false);
    HideFilePanes(editor);
    // tabGuard is up only around the two tab calls below and must be lowered again after them.
    state.frame.tabGuard = true;
    state.frame.setTabCaptions({QString()});
    state.frame.setCurrentTab(0);
    state.frame.tabGuard = false;
    state.documents.tabs.clear();
    RebuildRecentMenus(editor);
    if (state.extrasBar.open)
        editor.frame.setExtrasBarVisible(false);
}

} // namespace

DocumentWindow& LoadDocumentWindow(Editor& editor, int slot)
{
    ProgramState& state = editor.state;
    DocumentSlot& record = state.documents.slot(slot);
    // The window must exist before the controller, which is built with a reference to it.
    record.window = std::make_unique<DocumentWindow>(slot, editor.frame.createDocumentView(slot));
    DocumentWindow& window = *record.window;
    record.controller = std::make_unique<DocumentController>(editor, window);
    // The panes get a plain pointer while the record owns the controller, so the record has to
    // keep it for as long as the panes can report events.
    window.Text1().setEvents(record.controller.get());
    window.text2().setEvents(record.controller.get());
    showPaneFor(window, state.settings.WordWrap);
    applyEditorFont(state.settings, window);
    return window;
}

void ActivateDocumentWindow(Editor& editor, DocumentWindow& window)
{
    window.view().activate();
    // The handler is called here directly, so the controller's steps don't depend on the view
    // reporting its own activation.
    WindowActivated(editor, window.slot());
}

static WindowEvents* controllerOf(Editor& editor, int slot)
{
    // The window is looked up first: a slot without one gives null, and the callers below then
    // ignore the event.
    return editor.state.documents.window(slot) ? editor.state.documents.slot(slot).controller.get() : nullptr;
}

void WindowActivated(Editor& editor, int slot)
{
    if (WindowEvents* controller = controllerOf(editor, slot))
        controller->windowActivated();
}

void PaneGotFocus(Editor& editor, int slot)
{
    if (WindowEvents* controller = controllerOf(editor, slot))
        controller->paneGotFocus();
}

void PaneMouseMoved(Editor& editor, int slot)
{
    DocumentWindow* window = editor.state.documents.window(slot);
    // The test against activeIndex keeps every small mouse movement over the active window from
    // activating it again.
    if (window && editor.state.settings.AutoActivateUnderMouse && slot != editor.state.documents.activeIndex)
        ActivateDocumentWindow(editor, *window);
}

bool RequestClose(Editor& editor, int slot)
{
    WindowEvents* controller = controllerOf(editor, slot);
    // With no controller there is nobody to object, so the answer is true.
    return !controller || controller->requestClose();
}

void ApplyWordWrap(Editor& editor, bool on)
{
    for (DocumentWindow* window : editor.state.documents.openWindows()) {
        // The caret is read from the pane of the opposite setting, so the call expects a real
        // switch of word wrap. Only the start of the selection is carried over, not its length.
        const int caret = window->paneFor(!on).selStart();
        showPaneFor(*window, on);
        window->paneFor(on).setSelStart(caret);
    }
}

void RestyleWindow(Editor& editor, DocumentWindow& window)
{
    // The guard is a named object so that it lasts until the function returns and covers the
    // changes to both panes.
    const ColouringGuard painting(editor.state);
    for (EditPane* pane : {&window.Text1(), &window.text2()}) {
        // Styling works on the selection, so the whole text is selected for it and the old
        // selection is put back afterwards.
        const int selStart = pane->selStart();
        const int selLength = pane->selLength();
        pane->setSelStart(0);
        pane->setSelLength(pane->length());
        styleSelection(*pane, editor.state.settings);
        // The start goes before the length, because setting the start drops the selected length.
        pane->setSelStart(selStart);
        pane->setSelLength(selLength);
    }
}

void UnloadDocumentWindow(Editor& editor, DocumentWindow& window)
{
    ProgramState& state = editor.state;
    DocumentTable& documents = state.documents;
    documents.slot(window.slot()).closed = true;
    state.recovery.documentClean(window.slot());
    window.diskStamp.reset();
    WatchOpenFiles(editor);
    // The closing window's tab is still in the list here, so a count of 1 means that no other
    // window is left.
    if (documents.openCount() <= 1) {
        leaveMainWindowEmpty(editor);
        window.close();
        return;
    }
    // The tab that takes the closed one's place (or the one before the last) becomes active.
    const int p = std::max(documents.tabOf(window.slot()), 0);
    documents.tabs.removeAt(p);
    // The tabs are refreshed after the removal, so that they are drawn from the shortened list.
    RefreshTabs(editor, TabRefresh::AfterClose);
    // With tabs A, B and C, closing B (p = 1) leaves two, and min(1, 1) picks C. Closing C (p = 2)
    // gives min(2, 1) = 1, which is B.
    const int next = std::min(p, documents.openCount() - 1);
    if (DocumentWindow* successor = documents.window(documents.tabs.at(next).slot))
        ActivateDocumentWindow(editor, *successor);
    // The window closes only now, when its slot number is no longer needed and the successor has
    // been activated.
    window.close();
}

bool CloseActiveWindow(Editor& editor)
{
    return RequestClose(editor, editor.state.documents.activeIndex);
}

bool CloseAllWindows(Editor& editor)
{
    // The count is taken once, which bounds the number of rounds. Each round closes whichever
    // window is active then, so it relies on the previous close having made another one active.
    for (int remaining = editor.state.documents.openCount(); remaining > 0; --remaining) {
        if (!CloseActiveWindow(editor))
            return false;
    }
    return true;
}

} // namespace qhtml
