#pragma once

#include "core/base/commands/menus.h"

#include <vector>

namespace qhtml {

// The menus of a document window, left to right, while a document is open.
const std::vector<Menu>& DocumentMenuBar();
// The main window's own menus, shown while no document is open.
const std::vector<Menu>& FrameMenuBar();

} // namespace qhtml
