#pragma once

namespace qhtml {

class CommandTable;

// Registers the document transforms: Tools > "All of document", "&Selected Text" and "&Special
// Text", the Edit menu's case commands, and the pop-up menu's "&Special" items.
void AddTransformCommands(CommandTable& commands);

} // namespace qhtml
