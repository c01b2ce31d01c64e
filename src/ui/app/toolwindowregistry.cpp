/*
 * Gives the main window a maker for each of three tool windows; registering creates no window, and
 * a maker called later passes on the editor and parent it receives.
 */
#include "ui/app/toolwindowregistry.h"

#include "ui/app/frmmdi.h"
#include "ui/documents/finddialog.h"
#include "ui/documents/replacedialog.h"
#include "ui/tags/extrasbarwindow.h"

namespace qhtml {

void registerToolWindows(frmMDI& mainWindow)
{
    mainWindow.setToolWindowMaker(ToolWindow::Find, [](Editor& editor, QWidget* parent) { return new FindDialog(editor, parent); });
    mainWindow.setToolWindowMaker(ToolWindow::Replace,
                                  [](Editor& editor, QWidget* parent) { return new ReplaceDialog(editor, parent); });
    mainWindow.setToolWindowMaker(ToolWindow::ExtrasBar, makeExtrasBarWindow);
}

} // namespace qhtml
