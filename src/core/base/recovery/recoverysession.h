#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace qhtml {

// Where recovery files live: $XDG_STATE_HOME/quorbel-html/recovery/ ($XDG_STATE_HOME defaults to
// ~/.local/state). Ends in "/".
QString defaultRecoveryFolder();

// The process id a lock file holds: its digits, with or without a closing line end. Nothing
// for anything else.
std::optional<qint64> lockProcessId(const QByteArray& bytes);

// Whether a process of that id runs: only a failure with ESRCH says it does not.
bool processRunning(qint64 pid);

// Whether a session folder still belongs to a running editor: its lock names a running process
// other than this one. A session of this program's own id that is not its own is stale too: its
// editor died and the id came round again.
bool sessionRunning(const QString& sessionFolder, const QString& ownSessionFolder);

// One running editor's folder of recovery files under the recovery folder, "<pid>-<nonce>/",
// with a lock file holding the process id. The folder is made whole before it shows: under a
// hidden name, then renamed, so another editor never sees a session without its lock.
class RecoverySession
{
public:
    explicit RecoverySession(QString recoveryFolder = QString());

    const QString& recoveryFolder() const { return m_root; }
    // Makes the session folder on first use. False when there is no recovery folder or it
    // cannot be made.
    bool open();
    bool isOpen() const { return !m_folder.isEmpty(); }
    // The session folder, ending in "/"; empty until opened.
    const QString& folder() const { return m_folder; }

    // Moves the recovery files of every stale session into this one, opening it when there are
    // any (a rename: of two editors starting at once, each file goes to one of them), and lets
    // the emptied sessions go. Gives the moved files' paths.
    QStringList adoptStaleFiles();

    // A clean exit: the lock and the folder go; files still in it stay for the next start,
    // which finds the session stale.
    void close();

private:
    QString freeAdoptedName() const;

    QString m_root;
    QString m_folder;
};

inline const QString RecoveryFileSuffix = QStringLiteral(".qhr");
inline const QString LockFileName = QStringLiteral("lock");

} // namespace qhtml
