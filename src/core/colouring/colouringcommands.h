#pragma once

#include <QString>

namespace qhtml {

class CommandTable;

// Registers the View menu's "&Colour HTML View" and "&Plain Colour View".
void AddColouringCommands(CommandTable& commands);

} // namespace qhtml
