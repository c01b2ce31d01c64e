/*
 * Walks the menu bars and the pane's popup menu, and checks their items against the table of
 * registered commands. The menus name commands by key, and the table holds the caption and
 * shortcut for each key.
 */
#include "core/app/appcommands.h"
#include "core/app/menubar.h"
#include "core/app/popupmenu.h"
#include "core/base/commands/commandtable.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace qhtml;

namespace {

// Descends into every item's own list, which ends the recursion when empty. Items of other kinds
// add no key themselves, but commands below them are still collected.
void collectKeys(const std::vector<MenuItem>& items, QStringList& keys)
{
    for (const MenuItem& item : items) {
        if (item.kind == MenuItem::Kind::Command)
            keys << item.key;
        collectKeys(item.items, keys);
    }
}

QStringList keysPlacedIn(const std::vector<Menu>& menus)
{
    QStringList keys;
    for (const Menu& menu : menus)
        collectKeys(menu.items, keys);
    return keys;
}

TEST(Commands, EveryPlacedKeyIsRegisteredOnce)
{
    const QStringList registered = ProgramCommands().keys();
    // A set drops repeats, so a key registered twice makes it smaller than the list.
    EXPECT_EQ(QSet<QString>(registered.begin(), registered.end()).size(), registered.size());
    // Wrapped in a vector so that the popup can be walked like a bar.
    const std::vector<Menu> popup{PanePopupMenu()};
    for (const auto* bar : {&DocumentMenuBar(), &FrameMenuBar(), &popup}) {
        for (const QString& key : keysPlacedIn(*bar)) {
            const Command* command = ProgramCommands().find(key);
            ASSERT_TRUE(command) << key.toStdString();
            EXPECT_FALSE(command->caption.isEmpty()) << key.toStdString();
        }
    }
}

// A key pressed while a menu bar is shown must reach one command only.
TEST(Commands, NoTwoItemsOfAMenuBarShareAShortcut)
{
    for (const auto* bar : {&DocumentMenuBar(), &FrameMenuBar()}) {
        // Starts empty for each bar, so both bars may use the same shortcut.
        QSet<QString> seen;
        for (const QString& key : keysPlacedIn(*bar)) {
            const QString shortcut = ProgramCommands().find(key)->shortcut;
            if (shortcut.isEmpty())
                continue;
            EXPECT_FALSE(seen.contains(shortcut)) << shortcut.toStdString();
            seen.insert(shortcut);
        }
    }
}

} // namespace
