#pragma once

#include "core/base/ports/editor.h"
#include "core/base/ports/mainframe.h"
#include "core/base/state/filepanes.h"
#include "core/tags/palettes.h"

#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <map>

class QDockWidget;
class QMdiArea;
class QMenu;
class QMdiSubWindow;
class QTabBar;
class QVBoxLayout;

namespace qhtml {

class DropTarget;
class FilePanes;
class MainMenus;
class PanePopup;
class StatusBarPanels;
class ToolbarStrip;

// The main window: the document windows, the toolbar strip, the tab strip, the status bar and the
// menus. It shows what FrameState holds and hands every command to the program's logic.
class frmMDI : public QMainWindow, public MainFrame
{
    Q_OBJECT

public:
    frmMDI(ProgramState& state, Ui& ui, QWidget* parent = nullptr);
    ~frmMDI() override;

    Editor& editor() { return m_editor; }
    QMdiArea& mdiArea() const { return *m_mdiArea; }
    QTabBar& tabBar() const { return *m_tabBar; }
    ToolbarStrip& toolbarStrip() const { return *m_toolbarStrip; }
    StatusBarPanels& statusPanels() const { return *m_panels; }
    QMenu& panePopupMenu() const { return *m_panePopupMenu; }
    // The file panes and their dock, made when the panes are first opened (none before).
    FilePanes* filePanesWidget() const { return m_filePanes; }
    QDockWidget* filePanesDock() const { return m_filePanesDock; }

    std::unique_ptr<DocumentView> createDocumentView(int slot) override;
    void setMainWindowVisible(bool visible) override;
    WindowGeometry mainWindowGeometry() const override;
    void setMainWindowGeometry(const WindowGeometry& geometry) override;
    QSize mainWindowFrameSize() const override;
    QSize screenSize() const override;
    void maximizeMainWindow() override;
    void arrangeWindows(Arrangement arrangement) override;
    void setExtrasBarVisible(bool visible) override;
    void showToolWindow(ToolWindow window) override;
    void closeToolWindow(ToolWindow window) override;
    void raiseToolWindow(ToolWindow window) override;
    bool toolWindowOpen(ToolWindow window) const override;
    void closeMainWindow() override;
    void endAtOnce() override;
    FilePaneState& filePanes() override { return m_filePaneState; }

    // How a tool window is made when it is first shown; the main window owns it.
    using ToolWindowMaker = std::function<QWidget*(Editor&, QWidget* parent)>;
    void setToolWindowMaker(ToolWindow window, ToolWindowMaker make);

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createCentralArea();
    void bindFrameState();
    void placeBars();
    void createFilePanes();
    void placeFilePanes();
    void showTabs();
    void subWindowActivated(QMdiSubWindow* subWindow);
    // Looks whether the active window's file changed on the disk (CheckDiskChanges).
    void checkDiskChangesSoon();
    void checkDiskChangesNow();
    void updateMenus();
    void openPalette(const Palette& palette, QWidget* button);

    Editor m_editor;
    FilePaneState m_filePaneState;
    QVBoxLayout* m_centralLayout = nullptr;
    ToolbarStrip* m_toolbarStrip = nullptr;
    QMdiArea* m_mdiArea = nullptr;
    QTabBar* m_tabBar = nullptr;
    StatusBarPanels* m_panels = nullptr;
    MainMenus* m_menus = nullptr;
    QMenu* m_panePopupMenu = nullptr;
    PanePopup* m_panePopup = nullptr;
    DropTarget* m_dropTarget = nullptr;
    FilePanes* m_filePanes = nullptr;
    QDockWidget* m_filePanesDock = nullptr;
    std::map<ToolWindow, ToolWindowMaker> m_toolWindowMakers;
    std::map<ToolWindow, QPointer<QWidget>> m_toolWindows;
    bool m_exitAtOnce = false;
    QTimer m_diskCheck;
};

} // namespace qhtml
