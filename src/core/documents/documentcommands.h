#pragma once

#include <QString>

namespace qhtml {

class CommandTable;

// Registers the commands of document windows: opening, saving, closing, undo, the clipboard
// buttons and the Window menu.
void AddDocumentCommands(CommandTable& commands);

} // namespace qhtml
