/*
 * Builds a process's identity from the kernel's answer about its id and from two files under
 * /proc. A file that cannot be read leaves its part of the identity empty.
 */
#include "core/base/recovery/processidentity.h"

#include "core/base/files/regularfile.h"

#include <QFile>
#include <QList>

#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace qhtml {

namespace {

const QString BootIdFile = QStringLiteral("/proc/sys/kernel/random/boot_id");
constexpr qint64 LongestProcFile = 4096;
// The start time's place among the fields after the program name, which is the second field.
constexpr qsizetype StartTimeAfterName = 22 - 3;

QByteArray procFile(const QString& path)
{
    QFile file(path);
    return openRegularFile(file) == ReadRefusal::None ? file.read(LongestProcFile).trimmed() : QByteArray();
}

} // namespace

bool processRunning(qint64 pid)
{
    // kill takes zero and negative ids for process groups, and an id too wide for pid_t would be
    // cut down to another process's.
    if (pid <= 0 || pid != qint64(pid_t(pid)))
        return false;
    // Signal 0 delivers nothing and only checks; a refusal for lack of permission still proves the
    // process exists.
    return ::kill(pid_t(pid), 0) == 0 || errno != ESRCH;
}

QByteArray startTimeInStat(const QByteArray& stat)
{
    // In "7 (a) b) S 1" the last bracket ends the name, so "S", the third field, gets index 0.
    const qsizetype nameEnd = stat.lastIndexOf(')');
    if (nameEnd < 0)
        return QByteArray();
    const QList<QByteArray> fields = stat.mid(nameEnd + 1).simplified().split(' ');
    return fields.size() > StartTimeAfterName ? fields.at(StartTimeAfterName) : QByteArray();
}

std::optional<ProcessIdentity> processIdentity(qint64 pid)
{
    if (!processRunning(pid))
        return std::nullopt;
    const QByteArray stat = procFile(QStringLiteral("/proc/") + QString::number(pid) + QStringLiteral("/stat"));
    return ProcessIdentity{pid, procFile(BootIdFile), startTimeInStat(stat)};
}

} // namespace qhtml
