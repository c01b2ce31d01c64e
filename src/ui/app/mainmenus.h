#pragma once

#include "core/base/commands/menus.h"

#include <QList>
#include <QObject>

#include <utility>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace qhtml {

class CommandTable;
struct Editor;

// The menu bar of the main window, built from the menus as data: the document menus while a
// document is open, the main window's own menus while none is. Each item runs its command by key.
class MainMenus : public QObject
{
    Q_OBJECT

public:
    MainMenus(Editor& editor, const CommandTable& commands, QMenuBar& bar);

    // A pop-up menu built from its data the same way, owned by parent.
    QMenu* addPopup(const Menu& data, QWidget& parent);

    // Shows the set of menus that fits, and every item's enabled, checked and visible state and
    // caption as its command's rules give them now.
    void update();

private:
    void addMenus(const std::vector<Menu>& menus, QList<QMenu*>& set);
    void addItems(QMenu& menu, const std::vector<MenuItem>& items);
    QAction* addCommand(QMenu& menu, const QString& key);
    void addList(QMenu& menu, MenuItem::Kind kind);
    void fillList(QMenu& menu, QAction* end, MenuItem::Kind kind);
    void fillRecentFiles(QMenu& menu, QAction* end, bool frameCaptions);
    void fillWindowList(QMenu& menu, QAction* end);
    void updateAction(QAction& action);
    void showTitles(const std::vector<std::pair<QAction*, bool>>& titles);

    Editor& m_editor;
    const CommandTable& m_commands;
    QMenuBar& m_bar;
    QList<QMenu*> m_documentMenus;
    QList<QMenu*> m_frameMenus;
};

} // namespace qhtml
