/*
 * Gives a process its own folder under a shared recovery root and takes over the files of folders
 * whose process is gone. A lock file in each folder tells the two apart: open() writes it before
 * the folder becomes visible, and adoptStaleFiles() judges the other folders by it through
 * sessionRunning(). An empty m_folder means no session is open, and close() returns to that state.
 * Paths are joined by plain appending, so folder strings carry their closing "/" throughout.
 */
#include "core/base/recovery/recoverysession.h"

#include "core/base/files/regularfile.h"
#include "core/base/files/wholefile.h"
#include "core/base/text/decimaldigits.h"
#include "core/base/text/pathtext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace qhtml {

namespace {

const QString HiddenPrefix = QStringLiteral(".");
const QString AdoptedPrefix = QStringLiteral("adopted-");
constexpr int PidDigits = 18;
constexpr int StartTimeDigits = 20;
constexpr qsizetype LongestBootId = 64;
// The 3 is the newline after each line: 18 + 64 + 20 + 3 = 105 bytes.
constexpr qsizetype LongestLock = PidDigits + LongestBootId + StartTimeDigits + 3;
constexpr mode_t PrivateFolderMode = 0700;

QString lockPathIn(const QString& folder)
{
    return folder + LockFileName;
}

std::optional<ProcessIdentity> lockIn(const QString& folder)
{
    QFile lock(lockPathIn(folder));
    if (openRegularFile(lock) != ReadRefusal::None)
        return std::nullopt;
    // One byte past the longest lock is read, so that an overlong file is refused instead of being
    // cut down to a part that happens to parse.
    return lockIdentity(lock.read(LongestLock + 1));
}

bool makePrivateFolder(const QString& folder)
{
    return ::mkdir(QFile::encodeName(folder).constData(), PrivateFolderMode) == 0;
}

// Makes the folder and those of the folders it is in that are missing, each for this user alone.
bool makePrivateFolders(const QString& folder)
{
    const QString path = QDir::cleanPath(folder);
    if (QFileInfo(path).isDir())
        return true;
    const QString parent = QFileInfo(path).absolutePath();
    // The recursion ends at a folder that exists or at one that is its own parent. EEXIST counts
    // as success because another process may make the folder between the check above and mkdir.
    return (parent == path || makePrivateFolders(parent)) && (makePrivateFolder(path) || errno == EEXIST);
}

bool renameFile(const QString& from, const QString& to)
{
    // Unlike QFile::rename, this replaces an existing target file and never falls back to copying.
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

QStringList sessionFolders(const QString& root)
{
    QStringList folders;
    // Without QDir::Hidden the list leaves out dot names, so a session still being built by open()
    // is not taken for a stale one.
    for (const QString& name : QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        folders << root + name + u'/';
    return folders;
}

} // namespace

QString defaultRecoveryFolder()
{
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || QDir::isRelativePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return withClosingSlash(QDir::cleanPath(state + QStringLiteral("/quorbel-html/recovery")));
}

std::optional<ProcessIdentity> lockIdentity(const QByteArray& bytes)
{
    // A lock cut short lacks its last newline and is refused. Empty lines are kept by the split:
    // "412\n\n\n" loses one newline and still gives three parts, "412" and two empty ones.
    if (!bytes.endsWith('\n'))
        return std::nullopt;
    const QList<QByteArray> lines = bytes.chopped(1).split('\n');
    if (lines.size() != 3)
        return std::nullopt;
    const std::optional<qint64> pid = decimalDigits(lines.at(0), PidDigits);
    const QByteArray& bootId = lines.at(1);
    const QByteArray& startTime = lines.at(2);
    if (!pid || *pid <= 0 || bootId.size() > LongestBootId
        || (!startTime.isEmpty() && !decimalDigits(startTime, StartTimeDigits)))
        return std::nullopt;
    return ProcessIdentity{*pid, bootId, startTime};
}

QByteArray lockFileBytes(const ProcessIdentity& identity)
{
    return QByteArray::number(identity.pid) + '\n' + identity.bootId + '\n' + identity.startTime + '\n';
}

bool sessionRunning(const QString& sessionFolder, const QString& ownSessionFolder)
{
    const std::optional<ProcessIdentity> lock = lockIn(sessionFolder);
    // A folder gets its visible name only after its lock is written, so one without a readable,
    // well-formed lock is treated as left behind.
    if (!lock)
        return false;
    // This process would match its own id, so the path decides here. With no session open the own
    // path is empty and no folder matches it.
    if (lock->pid == qint64(::getpid()))
        return sessionFolder == ownSessionFolder;
    return processIdentity(lock->pid) == lock;
}

RecoverySession::RecoverySession(QString recoveryFolder) : m_root(std::move(recoveryFolder)) {}

bool RecoverySession::open()
{
    if (isOpen())
        return true;
    if (m_root.isEmpty() || !makePrivateFolders(m_root))
        return false;
    // A recovery folder made before its folders were private becomes so; its files are 0600 anyway.
    ::chmod(QFile::encodeName(m_root).constData(), PrivateFolderMode);
    // The random part keeps this name apart from a folder left by an earlier process with the same
    // id.
    const QString name = QString::number(qint64(::getpid())) + u'-'
        + QString::number(QRandomGenerator::global()->generate64(), 16);
    const QString hidden = m_root + HiddenPrefix + name + u'/';
    const QString shown = m_root + name + u'/';
    const std::optional<ProcessIdentity> own = processIdentity(::getpid());
    if (!own || !makePrivateFolder(hidden))
        return false;
    // The lock has to be in place before the rename, or another process could see the folder
    // without it and adopt from it. WriteWholeFile gives an empty string on success.
    if (!WriteWholeFile(lockPathIn(hidden), lockFileBytes(*own), PrivateFileMode).isEmpty() || !renameFile(hidden, shown)) {
        QDir(hidden).removeRecursively();
        return false;
    }
    m_folder = shown;
    return true;
}

QString RecoverySession::freeAdoptedName() const
{
    // The name must be unused, since renameFile() would replace a file that has it. With adopted-1
    // and adopted-2 present, the third is given.
    for (int number = 1;; ++number) {
        const QString path = m_folder + AdoptedPrefix + QString::number(number) + RecoveryFileSuffix;
        if (!QFile::exists(path))
            return path;
    }
}

QStringList RecoverySession::adoptStaleFiles()
{
    QStringList adopted;
    // The list is taken before open() can run inside the loop, so a session made on the way is not
    // visited.
    for (const QString& session : sessionFolders(m_root)) {
        if (session == m_folder || sessionRunning(session, m_folder))
            continue;
        const QStringList files = QDir(session).entryList({u'*' + RecoveryFileSuffix}, QDir::Files, QDir::Name);
        // The own session is made only when there is something to take into it.
        if (!files.isEmpty() && !open())
            return adopted;
        for (const QString& file : files) {
            const QString target = freeAdoptedName();
            // A file that cannot be moved, perhaps because another process took it first, is left
            // out of the result, and its number stays free for the next.
            if (renameFile(session + file, target))
                adopted << target;
        }
        // Whatever else a stale session holds stays with it; an emptied one goes.
        if (QDir(session).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size() <= 1) {
            // The one entry allowed is normally the lock, which must go first because rmdir
            // removes only an empty folder. If it is something else, rmdir fails and the entry
            // stays.
            QFile::remove(lockPathIn(session));
            QDir(m_root).rmdir(session);
        }
    }
    return adopted;
}

void RecoverySession::close()
{
    if (!isOpen())
        return;
    // With files left in the folder rmdir fails, and they remain without a lock, which makes the
    // session stale to others. Clearing m_folder lets open() make a new session later.
    QFile::remove(lockPathIn(m_folder));
    QDir(m_root).rmdir(m_folder);
    m_folder.clear();
}

} // namespace qhtml
