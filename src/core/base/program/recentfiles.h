#pragma once

#include <QString>
#include <QStringList>

namespace qhtml {

struct Editor;
class UserStore;

inline const QString RecentFilesSection = QStringLiteral("Recent Files");
// How many recent files the menus list.
constexpr int RecentLimit = 9;

// Puts a file at the top of the recent files (an entry already listed stays where it is) and
// rebuilds the menus.
void AddRecentFile(Editor& editor, const QString& path);
// Shows the stored recent files in the menus; an empty list leaves the menus as they are.
void RebuildRecentMenus(Editor& editor);
// The files of "RecentFile1" to "RecentFile9" of a store, newest first; other keys of the section
// are not the list's.
QStringList storedRecentFiles(const UserStore& store);

// The captions of the recent-file items (i from 0): "&1  path" in the main window's own menu,
// "&1 path" in a document window's "&Recent Files" submenu.
QString recentFrameCaption(int i, const QString& path);
QString recentDocumentCaption(int i, const QString& path);

} // namespace qhtml
