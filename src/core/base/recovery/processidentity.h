#pragma once

#include <QByteArray>

#include <optional>

namespace qhtml {

// What tells one process from every other, across reboots: its id, the boot it runs in (the
// system's boot id) and when it started (clock ticks since that boot). An id alone proves
// nothing: after a reboot, or once the ids have come round, another process has it. What the
// system does not tell stays empty on both sides.
struct ProcessIdentity
{
    qint64 pid = 0;
    QByteArray bootId;
    QByteArray startTime;

    bool operator==(const ProcessIdentity&) const = default;
};

// Whether a process of that id runs: only a failure with ESRCH says it does not.
bool processRunning(qint64 pid);

// The identity of the running process of that id, or nothing when there is none.
std::optional<ProcessIdentity> processIdentity(qint64 pid);

// The start time in a process's stat line (/proc/<pid>/stat): its 22nd field, counted after the
// program name in brackets, which may itself hold blanks and brackets. Empty when there is none.
QByteArray startTimeInStat(const QByteArray& stat);

} // namespace qhtml
