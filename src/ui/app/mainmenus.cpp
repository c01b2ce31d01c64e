#include "ui/app/mainmenus.h"

#include "core/app/menubar.h"
#include "core/base/commands/commandtable.h"
#include "core/base/ports/editor.h"
#include "core/base/program/programstate.h"
#include "core/base/program/recentfiles.h"
#include "core/base/state/documentwindow.h"
#include "core/documents/documentwindows.h"
#include "core/documents/opendocument.h"
#include "ui/base/widgets/plaintext.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <utility>
#include <vector>

namespace qhtml {

namespace {

// The items a list put into its menu carry this property, so the list can be emptied again.
const char* const ListItemProperty = "qhtmlListItem";

// Reads each action's own flag, not whether it is on the screen, so it also works for a closed
// menu. An empty menu gives false.
bool hasVisibleItem(const QMenu& menu)
{
    const QList<QAction*> items = menu.actions();
    return std::any_of(items.begin(), items.end(), [](const QAction* item) { return item->isVisible(); });
}

} // namespace

// The menu bar is the parent and so deletes this object. Both sets are added to the bar at once
// and stay there; later only their visibility changes.
MainMenus::MainMenus(Editor& editor, const CommandTable& commands, QMenuBar& bar)
    : QObject(&bar), m_editor(editor), m_commands(commands), m_bar(bar)
{
    addMenus(DocumentMenuBar(), m_documentMenus);
    addMenus(FrameMenuBar(), m_frameMenus);
    update();
}

void MainMenus::addMenus(const std::vector<Menu>& menus, QList<QMenu*>& set)
{
    for (const Menu& data : menus) {
        QMenu* menu = m_bar.addMenu(data.caption);
        menu->setObjectName(data.name);
        addItems(*menu, data.items);
        set.append(menu);
    }
}

QMenu* MainMenus::addPopup(const Menu& data, QWidget& parent)
{
    auto* menu = new QMenu(&parent);
    menu->setObjectName(data.name);
    addItems(*menu, data.items);
    return menu;
}

// Calls itself for submenus, so menus can nest to whatever depth the data has.
void MainMenus::addItems(QMenu& menu, const std::vector<MenuItem>& items)
{
    for (const MenuItem& item : items) {
        switch (item.kind) {
        case MenuItem::Kind::Command:
            addCommand(menu, item.key);
            break;
        case MenuItem::Kind::Separator:
            menu.addSeparator();
            break;
        case MenuItem::Kind::Submenu: {
            QMenu* sub = menu.addMenu(item.caption);
            sub->setObjectName(item.key);
            addItems(*sub, item.items);
            break;
        }
        // Every kind not named above is taken for a list, so a new kind of plain item needs its
        // own case.
        default:
            addList(menu, item.kind);
            break;
        }
    }
    // Connected after the loop on purpose: slots run in the order of connection, so a window list
    // is filled before this pass over the items. It covers only the menu's direct items, as each
    // submenu gets its own connection from the recursive call.
    connect(&menu, &QMenu::aboutToShow, this, [this, &menu] {
        for (QAction* action : menu.actions())
            updateAction(*action);
    });
}

// The key must be in the command table. The assertion checks this in debug builds only, and the
// result is dereferenced right after it.
QAction* MainMenus::addCommand(QMenu& menu, const QString& key)
{
    const Command* command = m_commands.find(key);
    Q_ASSERT_X(command, "MainMenus", qPrintable(key));
    QAction* action = menu.addAction(command->caption);
    action->setObjectName(key);
    action->setShortcut(QKeySequence(command->shortcut, QKeySequence::PortableText));
    // Only a command with a rule for its check mark gets a checkable item.
    action->setCheckable(bool(command->checked));
    // Qt has already flipped a checkable item's mark when this runs; update() then sets the marks
    // in the bar to what the rules say.
    connect(action, &QAction::triggered, this, [this, key] {
        m_commands.run(m_editor, key);
        update();
    });
    return action;
}

// A list stands between the items before it and an invisible end marker; it is filled again
// whenever what it lists may have changed.
void MainMenus::addList(QMenu& menu, MenuItem::Kind kind)
{
    // New items are inserted before this action, so the list keeps its place among the menu's
    // other items even when it is empty.
    QAction* end = menu.addSeparator();
    end->setVisible(false);
    const auto fill = [this, &menu, end, kind] { fillList(menu, end, kind); };
    // Open windows are listed afresh at each opening of the menu, while recent files are listed
    // again only when their signal comes.
    if (kind == MenuItem::Kind::WindowList)
        connect(&menu, &QMenu::aboutToShow, this, fill);
    else
        connect(&m_editor.state.frame, &FrameState::recentFilesChanged, this, fill);
    // Without this first fill, a recent files list would stay empty until the next change.
    fill();
}

void MainMenus::fillList(QMenu& menu, QAction* end, MenuItem::Kind kind)
{
    // actions() returns a copy of the list, so items can be deleted during the loop; a deleted
    // action removes itself from the menu.
    for (QAction* action : menu.actions()) {
        if (action->property(ListItemProperty).toBool())
            delete action;
    }
    if (kind == MenuItem::Kind::WindowList)
        fillWindowList(menu, end);
    else
        fillRecentFiles(menu, end, kind == MenuItem::Kind::FrameRecentFiles);
}

void MainMenus::fillRecentFiles(QMenu& menu, QAction* end, bool frameCaptions)
{
    const QStringList& files = m_editor.state.frame.recentFiles();
    for (int i = 0; i < files.size(); ++i) {
        // The item keeps its own copy of the real path, because the caption is altered for display
        // and the list may change later.
        const QString path = files.at(i);
        const QString caption = frameCaptions ? recentFrameCaption(i, plainMenuText(path)) : recentDocumentCaption(i, plainMenuText(path));
        auto* item = new QAction(caption, &menu);
        item->setProperty(ListItemProperty, true);
        connect(item, &QAction::triggered, this, [this, path] { OpenRecentFile(m_editor, path); });
        menu.insertAction(end, item);
    }
    // The main window's list is closed by a separator; a document window's submenu is greyed
    // while it is empty.
    end->setVisible(frameCaptions && !files.isEmpty());
    if (!frameCaptions)
        menu.menuAction()->setEnabled(!files.isEmpty());
}

void MainMenus::fillWindowList(QMenu& menu, QAction* end)
{
    int number = 1;
    for (DocumentWindow* window : m_editor.state.documents.openWindows()) {
        // The second window, captioned "a.htm", becomes "&2 a.htm", with 2 as its access key. The
        // caption is filled in last, so a percent sign in it is not taken for a place marker.
        auto* item = new QAction(QStringLiteral("&%1 %2").arg(number++).arg(plainMenuText(window->caption())), &menu);
        item->setProperty(ListItemProperty, true);
        item->setCheckable(true);
        item->setChecked(window->slot() == m_editor.state.documents.activeIndex);
        // Holds a plain pointer, good only while that window exists; the refill at the next
        // opening replaces the item.
        connect(item, &QAction::triggered, this, [this, window] { ActivateDocumentWindow(m_editor, *window); });
        menu.insertAction(end, item);
    }
}

// Actions whose name matches no command, such as list items, are left as they are.
void MainMenus::updateAction(QAction& action)
{
    const Command* command = m_commands.find(action.objectName());
    if (!command)
        return;
    action.setEnabled(CommandTable::isEnabled(*command, m_editor));
    action.setVisible(CommandTable::isVisible(*command, m_editor));
    action.setText(CommandTable::labelOf(*command, m_editor));
    // setChecked() does not emit triggered, so setting the mark never runs the command.
    if (command->checked)
        action.setChecked(command->checked(m_editor));
}

// A menu whose items are all hidden (the Addons menu while no add-on program has a name) is hidden
// itself.
void MainMenus::update()
{
    for (QAction* action : m_bar.findChildren<QAction*>())
        updateAction(*action);
    const bool documentsOpen = m_editor.state.documents.openCount() > 0;
    std::vector<std::pair<QAction*, bool>> titles;
    for (QMenu* menu : std::as_const(m_documentMenus))
        titles.emplace_back(menu->menuAction(), documentsOpen && hasVisibleItem(*menu));
    for (QMenu* menu : std::as_const(m_frameMenus))
        titles.emplace_back(menu->menuAction(), !documentsOpen && hasVisibleItem(*menu));
    showTitles(titles);
}

// A shown bar lays itself out again for every title that comes or goes (the first document and the
// last one's close swap them all), a hidden one once when it is shown: the swap is made while the
// bar is hidden, before anything is painted.
void MainMenus::showTitles(const std::vector<std::pair<QAction*, bool>>& titles)
{
    const bool swapped = std::any_of(titles.begin(), titles.end(), [](const auto& title) { return title.first->isVisible() != title.second; });
    const bool barShown = swapped && m_bar.isVisible();
    if (barShown)
        m_bar.hide();
    for (const auto& [title, visible] : titles)
        title->setVisible(visible);
    if (barShown)
        m_bar.show();
}

} // namespace qhtml
