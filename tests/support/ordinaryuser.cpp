/*
 * Runs work without the superuser's rights, in a forked child if need be, whose exit status
 * carries the result back.
 */
#include "ordinaryuser.h"

#include <QFile>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qhtml::test {

bool runsAsSuperuser()
{
    return ::geteuid() == 0;
}

bool asOrdinaryUser(const std::function<bool()>& work, const std::vector<gid_t>& groups)
{
    if (!runsAsSuperuser())
        return work();
    const pid_t child = ::fork();
    if (child == 0) {
        // The groups must change first: after setuid the process may no longer change them.
        const bool became = ::setgroups(groups.size(), groups.data()) == 0 && ::setgid(OrdinaryGroupId) == 0
            && ::setuid(OrdinaryUserId) == 0;
        ::_exit(became && work() ? 0 : 1);
    }
    int status = 0;
    // A failed fork or a child killed by a signal counts as false.
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void letOthersThrough(const QString& folder)
{
    ::chmod(QFile::encodeName(folder).constData(), 0711);
}

} // namespace qhtml::test
