#pragma once

#include "core/base/commands/menus.h"

namespace qhtml {

class CommandTable;

// The pop-up menu of the panes, shown where the right mouse button is released over a pane.
const Menu& PanePopupMenu();

// Registers the pop-up menu's items that other menus show under other captions.
void AddPopupCommands(CommandTable& commands);

} // namespace qhtml
