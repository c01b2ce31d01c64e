#pragma once

namespace qhtml {

class CommandTable;

// Registers the Insert menu's "&Special" items, Tools > "&Special Text" > "&Bold", "&Italics" and
// "Underline", and Tools > "&Custom Tags".
void AddInsertTextCommands(CommandTable& commands);

} // namespace qhtml
