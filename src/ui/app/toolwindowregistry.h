#pragma once

namespace qhtml {

class frmMDI;

// Tells the main window how each tool window is made: the Find and Replace dialogs and the extras bar.
void registerToolWindows(frmMDI& mainWindow);

} // namespace qhtml
