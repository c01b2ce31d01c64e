#pragma once

#include <QString>

#include <vector>

namespace qhtml {

// One item of a menu as data: a command placed by its key, a separator, a submenu, or one of the
// lists the program fills as it runs.
struct MenuItem
{
    enum class Kind {
        Command,     // the command of key
        Separator,
        Submenu,     // caption and items
        RecentFiles,      // the recent files of a document window's submenu: "&1 path"
        FrameRecentFiles, // the recent files of the main window's own menu: "&1  path", then a separator
        WindowList,  // the open document windows
    };

    Kind kind = Kind::Command;
    QString key;     // Command: the command's key; Submenu: its object name
    QString caption; // Submenu: its caption
    std::vector<MenuItem> items;
};

// A menu of a menu bar, or a pop-up menu.
struct Menu
{
    QString name;    // the QMenu's objectName
    QString caption; // "&File"
    std::vector<MenuItem> items;
};

MenuItem command(const QString& key);
MenuItem separator();
MenuItem submenu(const QString& name, const QString& caption, std::vector<MenuItem> items);
MenuItem listOf(MenuItem::Kind kind);

} // namespace qhtml
