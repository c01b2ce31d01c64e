#include "core/app/statuspanels.h"

#include "core/base/editor.h"
#include "core/base/modaldialog.h"
#include "core/base/settingsfile.h"
#include "core/base/snapshot.h"
#include "core/base/ui.h"
#include "core/documents/undo.h"
#include "core/tags/tagprimitives.h"

#include <QStandardPaths>

namespace qhtml {

namespace {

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

void openDateTimeSettings(Ui& ui)
{
    for (const DesktopTool& tool : DateTimeSettings) {
        const QString program = QStandardPaths::findExecutable(QString::fromLatin1(tool.program));
        if (program.isEmpty())
            continue;
        QStringList arguments;
        if (tool.argument)
            arguments << QString::fromLatin1(tool.argument);
        ui.startProgram(program, arguments);
        return;
    }
}

} // namespace

void ShowAboutBox(Editor& editor)
{
    TakeSnapshot(editor);
    ExtrasBarForModal(editor, false);
    LoadSettings(editor.state, editor.ui);
    editor.ui.showAboutBox();
    ExtrasBarForModal(editor, true);
}

void StatusPanelClicked(Editor& editor, int panel)
{
    switch (panel) {
    case StatusPanel::About:
        ShowAboutBox(editor);
        break;
    case StatusPanel::Date:
    case StatusPanel::Time:
        openDateTimeSettings(editor.ui);
        break;
    default:
        break;
    }
}

} // namespace qhtml
