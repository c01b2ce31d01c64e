#pragma once

#include <QObject>
#include <QStringList>

#include <memory>

class QFileSystemWatcher;

namespace qhtml {

// Watches a set of files for changes by other programs. A file replaced by a rename (as editors
// and version control save) is watched again under its name, so its next change is seen too.
// Off until turned on: the watch needs the program's event loop, which tests do without.
class FileWatch : public QObject
{
    Q_OBJECT

public:
    FileWatch();
    ~FileWatch() override;

    void turnOn();
    // Watches exactly these files from now on (those that exist).
    void watchOnly(const QStringList& paths);
    QStringList watched() const;

Q_SIGNALS:
    // A watched file was written, replaced, moved or deleted.
    void fileChanged(const QString& path);

private:
    void noteChange(const QString& path);

    std::unique_ptr<QFileSystemWatcher> m_watcher;
    QStringList m_wanted;
};

} // namespace qhtml
