#pragma once

#include <QString>

namespace qhtml {

class CommandTable;

// Registers the commands of the program as a whole: help, the About box, the toolbar switch.
void AddAppCommands(CommandTable& commands);

// Every command of the program, registered once.
const CommandTable& ProgramCommands();

} // namespace qhtml
