/*
 * Opens the URL manager and registers the commands for the managers and the options dialog. Each
 * command wraps a function that returns a bool in finishingIf, so that result has to keep its
 * meaning when a function changes. The project manager is registered twice, under a command key
 * with a text and shortcut and under a button key with neither.
 */
#include "core/managers/managercommands.h"

#include "core/base/commands/buttonkeys.h"
#include "core/base/commands/commandkeys.h"
#include "core/base/commands/commandtable.h"
#include "core/base/commands/markers.h"
#include "core/base/commands/urlmanagerdialog.h"
#include "core/base/ports/editor.h"
#include "core/base/ports/ui.h"
#include "core/managers/options.h"
#include "core/managers/projectmanager.h"

namespace qhtml {

bool OpenUrlManager(Editor& editor)
{
    return RunModalDialog(editor, Marker::LinkDialog, [&editor] { return editor.ui.dialogs.run<Dialog::UrlManager>(editor); });
}

void AddManagerCommands(CommandTable& commands)
{
    commands.add({CommandKey::UrlManager, QStringLiteral("&URL Manager"), QStringLiteral("Ctrl+Shift+F8"),
                  finishingIf(OpenUrlManager)});
    commands.add({CommandKey::ProjectManager, QStringLiteral("&Project Manager"), QStringLiteral("Ctrl+M"),
                  finishingIf(RunProjectManager)});
    commands.add({ButtonKey::Project, QString(), QString(), finishingIf(RunProjectManager)});
    commands.add({CommandKey::Options, QStringLiteral("&Options"), QString(), finishingIf(OpenOptions)});
}

} // namespace qhtml
