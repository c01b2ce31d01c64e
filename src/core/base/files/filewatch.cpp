#include "core/base/files/filewatch.h"

#include <QFileInfo>
#include <QFileSystemWatcher>

namespace qhtml {

FileWatch::FileWatch() = default;

FileWatch::~FileWatch() = default;

void FileWatch::turnOn()
{
    if (m_watcher)
        return;
    m_watcher = std::make_unique<QFileSystemWatcher>();
    connect(m_watcher.get(), &QFileSystemWatcher::fileChanged, this, &FileWatch::noteChange);
    watchOnly(m_wanted);
}

QStringList FileWatch::watched() const
{
    return m_watcher ? m_watcher->files() : QStringList();
}

void FileWatch::watchOnly(const QStringList& paths)
{
    m_wanted = paths;
    if (!m_watcher)
        return;
    QStringList gone;
    for (const QString& path : m_watcher->files()) {
        if (!paths.contains(path))
            gone << path;
    }
    if (!gone.isEmpty())
        m_watcher->removePaths(gone);
    QStringList added;
    for (const QString& path : paths) {
        if (!m_watcher->files().contains(path) && QFileInfo::exists(path))
            added << path;
    }
    if (!added.isEmpty())
        m_watcher->addPaths(added);
}

// The watch of a file replaced by a rename went with the old file; the new one under the name is
// watched from now on.
void FileWatch::noteChange(const QString& path)
{
    if (m_wanted.contains(path) && !m_watcher->files().contains(path) && QFileInfo::exists(path))
        m_watcher->addPath(path);
    Q_EMIT fileChanged(path);
}

} // namespace qhtml
