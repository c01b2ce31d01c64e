/*
 * Builds the one table of the program's commands: allCommands() passes an empty table through the
 * Add function of each area, ending with AddAppCommands() for the program as a whole, and
 * ProgramCommands() keeps the result. A group whose Add function is not called there is missing
 * from that table.
 */
#include "core/app/appcommands.h"

#include "core/analysis/analysiscommands.h"
#include "core/analysis/previewcommands.h"
#include "core/app/popupmenu.h"
#include "core/app/shellregistration.h"
#include "core/app/statuspanels.h"
#include "core/base/commands/commandkeys.h"
#include "core/base/commands/commandtable.h"
#include "core/base/commands/framecommands.h"
#include "core/base/commands/help.h"
#include "core/base/ports/editor.h"
#include "core/base/program/programstate.h"
#include "core/colouring/colouringcommands.h"
#include "core/documents/documentcommands.h"
#include "core/documents/editingcommands.h"
#include "core/managers/managercommands.h"
#include "core/tags/extrasbar.h"
#include "core/tags/inserttextcommands.h"
#include "core/tags/tagcommands.h"
#include "core/tags/tagreferenceeditor.h"
#include "core/transforms/textimportcommands.h"
#include "core/transforms/transformcommands.h"
#include "core/wizards/wizardcommands.h"

namespace qhtml {

namespace {

void ShowHelpContents(Editor& editor)
{
    // Gives ShowHelp the one-argument form that the entries below hand to finishing().
    ShowHelp(editor, 0);
}

// "&Toolbar" (F5) flips the check mark the menu shows.
void FlipToolbar(Editor& editor)
{
    ToggleToolbar(editor, !editor.state.frame.toolbarVisible());
}

bool toolbarShown(const Editor& editor)
{
    // The same value FlipToolbar negates, so the check mark and the flip go by one state.
    return editor.state.frame.toolbarVisible();
}

CommandTable allCommands()
{
    CommandTable commands;
    AddDocumentCommands(commands);
    AddEditingCommands(commands);
    AddColouringCommands(commands);
    AddTagCommands(commands);
    AddTagReferenceCommands(commands);
    AddExtrasBarCommands(commands);
    AddWizardCommands(commands);
    AddTransformCommands(commands);
    AddAnalysisCommands(commands);
    AddManagerCommands(commands);
    AddImportCommands(commands);
    AddPreviewCommands(commands);
    AddInsertTextCommands(commands);
    AddPopupCommands(commands);
    AddAppCommands(commands);
    return commands;
}

} // namespace

void AddAppCommands(CommandTable& commands)
{
    commands.add({CommandKey::HelpContents, QStringLiteral("&Contents"), QStringLiteral("F1"), finishing(ShowHelpContents)});
    // The same action as the entry before, under a key of its own; its empty shortcut leaves F1 to
    // that entry.
    commands.add({CommandKey::FrameHelpContents, QStringLiteral("&Contents"), QString(), finishing(ShowHelpContents)});
    commands.add({CommandKey::About, QStringLiteral("&About Quorbel HTML"), QString(), finishing(ShowAboutBox)});
    commands.add({CommandKey::Toolbar, QStringLiteral("&Toolbar"), QStringLiteral("F5"), finishing(FlipToolbar), {}, toolbarShown});
    commands.add({CommandKey::RegisterShell, QStringLiteral("Add to right mouse options in Explorer"), QString(),
                  finishingIf(RegisterShell)});
}

const CommandTable& ProgramCommands()
{
    // Built at the first call and kept until the program ends, so the reference given out stays
    // valid; later calls do not register anything again.
    static const CommandTable commands = allCommands();
    return commands;
}

} // namespace qhtml
