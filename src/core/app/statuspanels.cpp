/*
 * Turns a click on a status bar panel into the window or program it opens. The program's own
 * windows go through besideExtrasBar, which wraps them in a snapshot and the hiding of the extras
 * bar; the date and time settings are a separate program and need neither.
 */
#include "core/app/statuspanels.h"

#include "core/analysis/analysiscommands.h"
#include "core/base/commands/modaldialog.h"
#include "core/base/commands/snapshot.h"
#include "core/base/ports/editor.h"
#include "core/base/ports/ui.h"
#include "core/base/program/settingsfile.h"
#include "core/documents/undo.h"
#include "core/managers/projectmanager.h"
#include "core/tags/tagprimitives.h"

#include <QStandardPaths>

namespace qhtml {

namespace {

// A null argument means that the program is started without one.
struct DesktopTool
{
    const char* program;
    const char* argument;
};

// The date and time settings of the desktops we know, first found wins.
constexpr DesktopTool DateTimeSettings[] = {
    {"gnome-control-center", "datetime"},
    {"systemsettings", "kcm_clock"},
    {"kcmshell5", "kcm_clock"},
    {"cinnamon-settings", "calendar"},
    {"xfce4-datetime-settings", nullptr},
    {"time-admin", nullptr},
};

// Nothing happens, and nothing is said, when none of the programs is installed.
void openDateTimeSettings(Ui& ui)
{
    for (const DesktopTool& tool : DateTimeSettings) {
        const QString program = QStandardPaths::findExecutable(QString::fromLatin1(tool.program));
        if (program.isEmpty())
            continue;
        QStringList arguments;
        // Skipping the null keeps the list empty instead of passing an empty argument.
        if (tool.argument)
            arguments << QString::fromLatin1(tool.argument);
        ui.startProgram(program, arguments);
        // Ends the search at the first program found, so a system with several of them opens just
        // one.
        return;
    }
}

// What a panel opens, after an undo snapshot and with the extras bar out of the way.
void besideExtrasBar(Editor& editor, void (*open)(Editor&))
{
    // Taken before open runs, so that it holds the text as it was before the window could change
    // it.
    TakeSnapshot(editor);
    ExtrasBarForModal(editor, false);
    open(editor);
    // The bar returns as soon as open does, so open should not return while its window is still
    // up.
    ExtrasBarForModal(editor, true);
}

// A function of its own so that both steps fit the single pointer besideExtrasBar takes.
void reloadSettingsAndShowAboutBox(Editor& editor)
{
    LoadSettings(editor.state, editor.ui);
    editor.ui.showAboutBox();
}

} // namespace

void ShowAboutBox(Editor& editor)
{
    besideExtrasBar(editor, reloadSettingsAndShowAboutBox);
}

void StatusPanelClicked(Editor& editor, int panel)
{
    switch (panel) {
    case StatusPanel::ChangeState:
        besideExtrasBar(editor, OpenPageStats);
        break;
    case StatusPanel::FileName:
        besideExtrasBar(editor, ShowProjectManager);
        break;
    case StatusPanel::About:
        ShowAboutBox(editor);
        break;
    case StatusPanel::Date:
    case StatusPanel::Time:
        openDateTimeSettings(editor.ui);
        break;
    // Panels 4 and 5 show a state only; they and unknown numbers are ignored.
    default:
        break;
    }
}

} // namespace qhtml
