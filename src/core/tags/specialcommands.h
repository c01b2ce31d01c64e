#pragma once

namespace qhtml {

class CommandTable;

// Registers the Insert menu's "&Special" items, Tools > "&Special Text" > "&Bold", "&Italics" and
// "Underline", and Tools > "&Custom Tags".
void AddSpecialCommands(CommandTable& commands);

} // namespace qhtml
