#pragma once

#include "app/editor.h"
#include "app/mainframe.h"

#include <QMainWindow>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QTabBar;

namespace qhtml {

class frmNotePad;

// The main window: the document windows, the tab strip, the status bar and the menus. It shows
// what FrameState holds and hands every command to the program's logic.
class frmMDI : public QMainWindow, public MainFrame
{
    Q_OBJECT

public:
    frmMDI(ProgramState& state, Ui& ui, QWidget* parent = nullptr);
    ~frmMDI() override;

    Editor& editor() { return m_editor; }
    QMdiArea& mdiArea() const { return *m_mdiArea; }
    QTabBar& tabBar() const { return *m_tabBar; }

    std::unique_ptr<DocumentView> createDocumentView(int slot) override;
    void setMainWindowVisible(bool visible) override;
    WindowGeometry mainWindowGeometry() const override;
    void setMainWindowGeometry(const WindowGeometry& geometry) override;
    QSize screenSize() const override;
    void maximizeMainWindow() override;
    void setExtrasBarVisible(bool visible) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createCentralArea();
    void createStatusBar();
    void createActions();
    void createMenus();
    void bindFrameState();
    QAction* addCommand(QMenu* menu, const QString& text, const QKeySequence& shortcut,
                        const std::function<void()>& command);
    void subWindowActivated(QMdiSubWindow* subWindow);
    void updateDocumentMenus();
    void fillWindowMenu();

    Editor m_editor;
    QMdiArea* m_mdiArea = nullptr;
    QTabBar* m_tabBar = nullptr;
    QLabel* m_changePanel = nullptr;
    QLabel* m_fileNamePanel = nullptr;
    QList<QMenu*> m_documentMenus;
    QList<QMenu*> m_frameMenus;
    QMenu* m_windowMenu = nullptr;
    QAction* m_undoAction = nullptr;
    QAction* m_redoAction = nullptr;
    bool m_exitAtOnce = false;
};

} // namespace qhtml
