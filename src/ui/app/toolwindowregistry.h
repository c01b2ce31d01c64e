#pragma once

namespace qhtml {

class frmMDI;

// Tells the main window how each tool window is made: the Find and Replace dialogs.
void registerToolWindows(frmMDI& mainWindow);

} // namespace qhtml
