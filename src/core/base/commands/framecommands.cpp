/*
 * Keeps the main window in step with documents and settings by reading editor.state and writing to
 * FrameState or FilePaneState. Tab changes run both ways: RefreshTabs raises tabGuard while it
 * replaces the captions, and TabSelected ignores selections that arrive meanwhile.
 */
#include "core/base/commands/framecommands.h"

#include "core/base/commands/activepane.h"
#include "core/base/commands/buttonkeys.h"
#include "core/base/ports/editor.h"
#include "core/base/ports/mainframe.h"
#include "core/base/program/programstate.h"
#include "core/base/state/filepanes.h"
#include "core/base/text/pathtext.h"

#include <QDir>

namespace qhtml {

void SetChangeState(Editor& editor, const QString& text)
{
    FrameState& frame = editor.state.frame;
    frame.setChangeLabel(text);
    // Any text other than "Changed" counts as unchanged, including both "UnChanged" and
    // "Unchanged".
    const bool changed = text == ChangeState::Changed;
    frame.setButtonEnabled(ButtonKey::Save, changed);
    // With the active page unchanged but another one changed, Save goes off and SaveAll stays on.
    frame.setButtonEnabled(ButtonKey::SaveAll, changed || editor.state.documents.anyChanged());
}

void ShowActiveChangeState(Editor& editor)
{
    const DocumentTable& documents = editor.state.documents;
    // The window test comes first, so the slot is not read when no window is active.
    const bool changed = documents.window(documents.activeIndex)
        && documents.slot(documents.activeIndex).changed;
    SetChangeState(editor, changed ? ChangeState::Changed : ChangeState::UnChanged);
}

void RefreshTabs(Editor& editor, TabRefresh when)
{
    FrameState& frame = editor.state.frame;
    const QList<TabEntry>& tabs = editor.state.documents.tabs;
    // Counts the captions still on the strip, not the open windows: closing one of two finds 2 and
    // goes on to show 1.
    if ((when == TabRefresh::AfterClose && frame.tabCaptions().size() < 2) || tabs.isEmpty())
        return;
    QStringList captions;
    for (const TabEntry& tab : tabs)
        captions << tab.caption;
    frame.tabGuard = true;
    frame.setTabCaptions(captions);
    frame.tabGuard = false;
}

void SelectTabOf(Editor& editor, int slot)
{
    const int p = editor.state.documents.tabOf(slot);
    if (p >= 0)
        editor.state.frame.setCurrentTab(p);
}

void TabSelected(Editor& editor, int p)
{
    ProgramState& state = editor.state;
    // The range check must precede tabs.at(p), which requires a valid position.
    if (state.frame.tabGuard || p < 0 || p >= state.documents.openCount())
        return;
    state.frame.setCurrentTab(p);
    if (DocumentWindow* window = state.documents.window(state.documents.tabs.at(p).slot))
        window->view().activate();
}

void LayoutBars(Editor& editor)
{
    const AppSettings& settings = editor.state.settings;
    // A toolbar position other than 1 or 2 counts as 1.
    editor.state.frame.setBarPlacement(settings.ToolbarPosition != 2, settings.TabBarPosition == 1);
    editor.state.frame.setToolbarVisible(settings.ShowToolbar);
    editor.state.frame.setButtonTips(settings.ShowButtonTips);
}

void ToggleToolbar(Editor& editor, bool on)
{
    editor.state.settings.ShowToolbar = on;
    LayoutBars(editor);
}

void PointFilePanes(Editor& editor)
{
    const AppSettings& s = editor.state.settings;
    FilePaneState& panes = editor.frame.filePanes();
    // An empty path must be ruled out first, since QDir takes it as the working directory, which
    // would pass exists().
    if (!s.HtmlFolder.isEmpty() && QDir(s.HtmlFolder).exists())
        panes.setPageFolder(withClosingSlash(s.HtmlFolder));
    if (!s.PicturesFolder.isEmpty() && QDir(s.PicturesFolder).exists())
        panes.setPictureFolder(withClosingSlash(s.PicturesFolder));
}

void HideFilePanes(Editor& editor)
{
    FilePaneState& panes = editor.frame.filePanes();
    // Passing left() back changes the open state alone.
    panes.setOpen(false, panes.left());
}

} // namespace qhtml
