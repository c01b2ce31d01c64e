/*
 * Fills the command table with the printing, clipboard, deleting, searching and line commands. An
 * entry joins a key, a menu text, a shortcut and a handler, and the work itself is done by the
 * function named in the entry. Each handler is wrapped in finishing before it is stored, so a new
 * entry here should be wrapped in the same way.
 */
#include "core/documents/editingcommands.h"

#include "core/base/commands/commandkeys.h"
#include "core/base/commands/commandtable.h"
#include "core/documents/clipboardcommands.h"
#include "core/documents/editcommands.h"
#include "core/documents/printing.h"
#include "core/documents/searchdialogs.h"

namespace qhtml {

void AddEditingCommands(CommandTable& commands)
{
    commands.add({CommandKey::Print, QStringLiteral("&Print"), QStringLiteral("Ctrl+P"), finishing(PrintDocument)});
    // An empty shortcut text means that the command is registered without a key of its own.
    commands.add({CommandKey::PrintSetup, QStringLiteral("Print Se&tup"), QString(), finishing(PrintSetup)});
    commands.add({CommandKey::Cut, QStringLiteral("Cu&t"), QStringLiteral("Ctrl+X"), finishing(CutSelection)});
    commands.add({CommandKey::Copy, QStringLiteral("&Copy"), QStringLiteral("Ctrl+C"), finishing(CopySelection)});
    // The pane's own paste key stays the paste key.
    commands.add({CommandKey::Paste, QStringLiteral("&Paste"), QString(), finishing(PasteClipboard)});
    commands.add({CommandKey::Append, QStringLiteral("&Append"), QStringLiteral("Ctrl+D"), finishing(AppendToClipboard)});
    // This takes the selection, or one character when nothing is selected.
    commands.add({CommandKey::Delete, QStringLiteral("De&lete"), QStringLiteral("Del"), finishing(DeleteAtCaret)});
    commands.add({CommandKey::SelectAll, QStringLiteral("Select &All"), QStringLiteral("Ctrl+A"), finishing(SelectAll)});
    commands.add({CommandKey::Find, QStringLiteral("&Find"), QStringLiteral("Ctrl+F"), finishing(OpenFindDialog)});
    commands.add({CommandKey::FindNext, QStringLiteral("Find &Next"), QStringLiteral("F3"), finishing(FindNext)});
    commands.add({CommandKey::Replace, QStringLiteral("&Replace"), QString(), finishing(OpenReplaceDialog)});
    commands.add({CommandKey::GotoLine, QStringLiteral("&Goto Line"), QStringLiteral("Ctrl+G"), finishing(GotoLine)});
    // Only the view is painted again; text and colours stay as they are.
    commands.add({CommandKey::Refresh, QStringLiteral("&Refresh"), QStringLiteral("F6"), finishing(RefreshWindow)});
    // Unlike Delete, this pays no heed to the length of the selection: the line that holds the
    // selection's start is the one that goes.
    commands.add({CommandKey::DeleteCurrentLine, QStringLiteral("&Delete Current Line"), QStringLiteral("Ctrl+Y"),
                  finishing(DeleteCurrentLine)});
}

} // namespace qhtml
