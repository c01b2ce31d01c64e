/*
 * Keeps recent files under numbered keys of the per-user store, the latest added at 1, and hands
 * the list to the frame state. Rebuilding reads the store, so a new path is stored first.
 */
#include "core/base/program/recentfiles.h"

#include "core/base/files/userstore.h"
#include "core/base/ports/editor.h"
#include "core/base/program/programstate.h"

namespace qhtml {

namespace {

QString keyOf(int number)
{
    return QStringLiteral("RecentFile") + QString::number(number);
}

} // namespace

void AddRecentFile(Editor& editor, const QString& path)
{
    UserStore store;
    const int limit = RecentLimit;
    // A path already listed keeps its place; the comparison is case-sensitive.
    if (!storedRecentFiles(store).contains(path)) {
        // Runs from the high numbers down, so each entry is copied up before its own slot is
        // overwritten.
        for (int k = limit - 1; k >= 1; --k) {
            const QString moved = store.value(RecentFilesSection, keyOf(k));
            if (!moved.isEmpty())
                store.setValue(RecentFilesSection, keyOf(k + 1), moved);
        }
        store.setValue(RecentFilesSection, keyOf(1), path);
    }
    RebuildRecentMenus(editor);
}

void RebuildRecentMenus(Editor& editor)
{
    const UserStore store;
    // With slot 1 empty, the frame state keeps the list it has.
    if (store.value(RecentFilesSection, keyOf(1)).isEmpty())
        return;
    editor.state.frame.setRecentFiles(storedRecentFiles(store));
}

QStringList storedRecentFiles(const UserStore& store)
{
    QStringList files;
    for (int number = 1; number <= RecentLimit; ++number) {
        const QString file = store.value(RecentFilesSection, keyOf(number));
        if (!file.isEmpty())
            files << file;
    }
    return files;
}

QString recentFrameCaption(int i, const QString& path)
{
    const QString number = QString::number(i + 1);
    // One-digit numbers get a second space, so the path starts at the same character after "&9"
    // and "&10".
    return u'&' + number + (number.size() == 1 ? QStringLiteral("  ") : QStringLiteral(" ")) + path;
}

QString recentDocumentCaption(int i, const QString& path)
{
    return u'&' + QString::number(i + 1) + u' ' + path;
}

} // namespace qhtml
