#pragma once

namespace qhtml {

class CommandTable;

// Registers the editing commands of document windows: the Edit menu (clipboard, delete, select,
// find and replace, goto line, refresh), the Tools menu's current line, and printing.
void AddEditingCommands(CommandTable& commands);

} // namespace qhtml
