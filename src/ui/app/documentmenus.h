#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>

#include <functional>

class QAction;
class QMenu;
class QMenuBar;

namespace qhtml {

class DialogCommands;
struct Editor;

// The menus of the main window: the document menus while a document is open, the main window's
// own short File menu while none is.
class DocumentMenus : public QObject
{
    Q_OBJECT

public:
    // exitAtOnce ends the program without the shutdown steps (the main window's own Exit).
    DocumentMenus(Editor& editor, DialogCommands& dialogs, QMenuBar& bar, QWidget& mainWindow,
                  std::function<void()> exitAtOnce);

    // Shows the set of menus that fits, and the active window's Undo and Redo state.
    void update();

private:
    QMenu* addMenu(const QString& title, bool forDocuments);
    QAction* addCommand(QMenu* menu, const QString& text, const QKeySequence& shortcut,
                        const std::function<void()>& command);
    void createFileMenus();
    void createEditMenu();
    void createViewMenu();
    void createInsertMenu();
    void createWizardsMenu();
    void createHelpMenus();
    void createWindowMenu();
    void fillWindowMenu();
    void fillRecentFiles();

    Editor& m_editor;
    DialogCommands& m_dialogs;
    QMenuBar& m_bar;
    QWidget& m_mainWindow;
    std::function<void()> m_exitAtOnce;
    QList<QMenu*> m_documentMenus;
    QList<QMenu*> m_frameMenus;
    QMenu* m_windowMenu = nullptr;
    QMenu* m_frameFile = nullptr;
    QMenu* m_documentRecent = nullptr;
    QAction* m_frameRecentEnd = nullptr; // the main window's recent files stand before it
    QList<QAction*> m_frameRecent;
    QAction* m_undo = nullptr;
    QAction* m_redo = nullptr;
    QAction* m_toolbar = nullptr;
};

} // namespace qhtml
