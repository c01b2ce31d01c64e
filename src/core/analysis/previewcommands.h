#pragma once

namespace qhtml {

class CommandTable;

// Registers the quick view, the browser preview (menu and toolbar) and the add-on programs.
void AddPreviewCommands(CommandTable& commands);

} // namespace qhtml
