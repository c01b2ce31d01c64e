/*
 * Keeps the open flag in extrasBar, the toolbar button and the tool window in step. Openings here
 * go through openBar, which fills the state before the window appears; closings end in setOpen,
 * whether a command or the window itself starts them.
 */
#include "core/tags/extrasbar.h"

#include "core/base/commands/buttonkeys.h"
#include "core/base/commands/commandkeys.h"
#include "core/base/commands/commandtable.h"
#include "core/base/commands/modaldialog.h"
#include "core/base/ports/editor.h"
#include "core/base/ports/mainframe.h"
#include "core/base/ports/ui.h"
#include "core/base/ports/windowplace.h"
#include "core/base/program/programstate.h"

namespace qhtml {

namespace {

void setOpen(Editor& editor, bool open)
{
    editor.state.extrasBar.open = open;
    editor.state.frame.setButtonChecked(ButtonKey::TagBar, open);
}

void openBar(Editor& editor, bool topmost)
{
    // Category and topmost are written before showToolWindow, so whatever reads them while the
    // window opens finds the new values.
    ExtrasBarState& bar = editor.state.extrasBar;
    bar.category = 0;
    bar.topmost = topmost;
    BusyCursor busy(editor.ui);
    setOpen(editor, true);
    editor.frame.showToolWindow(ToolWindow::ExtrasBar);
}

} // namespace

void PlaceExtrasBar(Editor& editor)
{
    const WindowGeometry main = editor.frame.mainWindowGeometry();
    // With a main window at left 1000 and width 12000, x is 1000 + 12000 - 3760 = 9240.
    editor.state.extrasBar.position = {main.left + main.width - ExtrasBarStartRight,
                                       main.top + main.height - ExtrasBarStartBottom};
}

QPoint ExtrasBarOpeningPlace(const Editor& editor, QSize bar)
{
    return keptOnScreen(editor.state.extrasBar.position, bar, editor.frame.screenSize());
}

CommandEnd ToggleExtrasBar(Editor& editor)
{
    // The category returns to 0 on closing as well as on opening.
    editor.state.extrasBar.category = 0;
    if (editor.state.extrasBar.open) {
        CloseExtrasBar(editor);
        return CommandEnd::Finished;
    }
    openBar(editor, false);
    return CommandEnd::Stopped;
}

void ReopenExtrasBarOnTop(Editor& editor)
{
    // An open bar is closed first, so that the window is shown anew with topmost set.
    if (editor.state.extrasBar.open)
        CloseExtrasBar(editor);
    openBar(editor, true);
}

void OpenExtrasBarAtStartup(Editor& editor)
{
    if (editor.state.settings.OpenFloatingToolbar && !editor.state.extrasBar.open)
        openBar(editor, false);
}

void CloseExtrasBar(Editor& editor)
{
    editor.frame.closeToolWindow(ToolWindow::ExtrasBar);
    setOpen(editor, false);
}

void ExtrasBarClosed(Editor& editor, QPoint position)
{
    editor.state.extrasBar.position = position;
    setOpen(editor, false);
}

void MainWindowMinimised(Editor& editor, bool minimised)
{
    // The flag is inverted: minimised true passes false, which hides the bar.
    ExtrasBarForModal(editor, !minimised);
}

void AddExtrasBarCommands(CommandTable& commands)
{
    commands.add({ButtonKey::TagBar, QString(), QString(), ToggleExtrasBar});
    commands.add({CommandKey::ExtraTagBar, QStringLiteral("&Extra Tag Bar"), QStringLiteral("Shift+F12"), ToggleExtrasBar});
    commands.add({CommandKey::Tags, QStringLiteral("&Tags"), QStringLiteral("Ctrl+T"), finishing(ReopenExtrasBarOnTop)});
}

} // namespace qhtml
