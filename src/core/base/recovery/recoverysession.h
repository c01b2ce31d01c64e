#pragma once

#include "core/base/recovery/processidentity.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace qhtml {

// Where recovery files live: $XDG_STATE_HOME/quorbel-html/recovery/ ($XDG_STATE_HOME defaults to
// ~/.local/state). Ends in "/".
QString defaultRecoveryFolder();

// The identity a lock file holds: the process id, the boot id and the start time, one line
// each (the last two empty where the system did not tell them). Nothing for anything else.
std::optional<ProcessIdentity> lockIdentity(const QByteArray& bytes);
QByteArray lockFileBytes(const ProcessIdentity& identity);

// Whether a session folder still belongs to a running editor: its lock names a process that runs
// now, other than this one, with the same boot and start time. A lock that names a process by its
// id alone, or one whose id another process has now (as after a reboot), is stale. A session of
// this program's own id that is not its own is stale too: its editor died and the id came round.
bool sessionRunning(const QString& sessionFolder, const QString& ownSessionFolder);

// One running editor's folder of recovery files under the recovery folder, "<pid>-<nonce>/",
// with a lock file holding the editor's identity. The folder is made whole before it shows: under
// a hidden name, then renamed, so another editor never sees a session without its lock. The
// recovery folder, the folders it is in that it makes, and the sessions are this user's alone
// (mode 0700), their files too (0600).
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
