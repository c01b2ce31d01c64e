#include "core/base/recovery/recoverysession.h"

#include "core/base/files/wholefile.h"
#include "core/base/text/decimaldigits.h"
#include "core/base/text/pathtext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace qhtml {

namespace {

const QString HiddenPrefix = QStringLiteral(".");
const QString AdoptedPrefix = QStringLiteral("adopted-");
constexpr int PidDigits = 18;
constexpr qsizetype LongestLock = PidDigits + 1;

QString lockPathIn(const QString& folder)
{
    return folder + LockFileName;
}

QByteArray lockBytes()
{
    return QByteArray::number(qint64(::getpid())) + '\n';
}

std::optional<qint64> lockIn(const QString& folder)
{
    QFile lock(lockPathIn(folder));
    if (!lock.open(QIODevice::ReadOnly))
        return std::nullopt;
    return lockProcessId(lock.read(LongestLock + 1));
}

bool renameFile(const QString& from, const QString& to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

QStringList sessionFolders(const QString& root)
{
    QStringList folders;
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

std::optional<qint64> lockProcessId(const QByteArray& bytes)
{
    const std::optional<qint64> pid = decimalDigits(bytes.endsWith('\n') ? bytes.chopped(1) : bytes, PidDigits);
    return pid > 0 ? pid : std::nullopt;
}

bool processRunning(qint64 pid)
{
    if (pid <= 0 || pid != qint64(pid_t(pid)))
        return false;
    return ::kill(pid_t(pid), 0) == 0 || errno != ESRCH;
}

bool sessionRunning(const QString& sessionFolder, const QString& ownSessionFolder)
{
    const std::optional<qint64> pid = lockIn(sessionFolder);
    if (!pid)
        return false;
    if (*pid == qint64(::getpid()))
        return sessionFolder == ownSessionFolder;
    return processRunning(*pid);
}

RecoverySession::RecoverySession(QString recoveryFolder) : m_root(std::move(recoveryFolder)) {}

bool RecoverySession::open()
{
    if (isOpen())
        return true;
    if (m_root.isEmpty() || !QDir().mkpath(m_root))
        return false;
    const QString name = QString::number(qint64(::getpid())) + u'-'
        + QString::number(QRandomGenerator::global()->generate64(), 16);
    const QString hidden = m_root + HiddenPrefix + name + u'/';
    const QString shown = m_root + name + u'/';
    if (!QDir().mkdir(hidden))
        return false;
    if (!WriteWholeFile(lockPathIn(hidden), lockBytes()).isEmpty() || !renameFile(hidden, shown)) {
        QDir(hidden).removeRecursively();
        return false;
    }
    m_folder = shown;
    return true;
}

QString RecoverySession::freeAdoptedName() const
{
    for (int number = 1;; ++number) {
        const QString path = m_folder + AdoptedPrefix + QString::number(number) + RecoveryFileSuffix;
        if (!QFile::exists(path))
            return path;
    }
}

QStringList RecoverySession::adoptStaleFiles()
{
    QStringList adopted;
    for (const QString& session : sessionFolders(m_root)) {
        if (session == m_folder || sessionRunning(session, m_folder))
            continue;
        const QStringList files = QDir(session).entryList({u'*' + RecoveryFileSuffix}, QDir::Files, QDir::Name);
        // The own session is made only when there is something to take into it.
        if (!files.isEmpty() && !open())
            return adopted;
        for (const QString& file : files) {
            const QString target = freeAdoptedName();
            if (renameFile(session + file, target))
                adopted << target;
        }
        // Whatever else a stale session holds stays with it; an emptied one goes.
        if (QDir(session).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size() <= 1) {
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
    QFile::remove(lockPathIn(m_folder));
    QDir(m_root).rmdir(m_folder);
    m_folder.clear();
}

} // namespace qhtml
