#pragma once

#include "core/base/editor.h"
#include "core/base/mainframe.h"
#include "core/tags/palettes.h"
#include "ui/app/dialogcommands.h"

#include <QMainWindow>

class QMdiArea;
class QMdiSubWindow;
class QTabBar;
class QVBoxLayout;

namespace qhtml {

class DocumentMenus;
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

    std::unique_ptr<DocumentView> createDocumentView(int slot) override;
    void setMainWindowVisible(bool visible) override;
    WindowGeometry mainWindowGeometry() const override;
    void setMainWindowGeometry(const WindowGeometry& geometry) override;
    QSize screenSize() const override;
    void maximizeMainWindow() override;
    void arrangeWindows(Arrangement arrangement) override;
    void setExtrasBarVisible(bool visible) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createCentralArea();
    void bindFrameState();
    void placeBars();
    void showTabs();
    void subWindowActivated(QMdiSubWindow* subWindow);
    void updateMenus();
    void exitAtOnce();
    void giveToolbarCommands();
    void openPalette(const Palette& palette, QWidget* button);
    bool openPaletteWizard(PaletteWizard wizard, bool run);

    Editor m_editor;
    DialogCommands m_dialogs{m_editor, *this};
    QVBoxLayout* m_centralLayout = nullptr;
    ToolbarStrip* m_toolbarStrip = nullptr;
    QMdiArea* m_mdiArea = nullptr;
    QTabBar* m_tabBar = nullptr;
    StatusBarPanels* m_panels = nullptr;
    DocumentMenus* m_menus = nullptr;
    bool m_exitAtOnce = false;
};

} // namespace qhtml
