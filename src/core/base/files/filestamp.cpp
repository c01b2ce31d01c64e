/*
 * Takes a file's state and identity from a single stat call, for comparing with a later stamp.
 */
#include "core/base/files/filestamp.h"

#include <QFile>

#include <sys/stat.h>

namespace qhtml {

namespace {
constexpr qint64 NanosecondsPerSecond = 1000000000;
}

FileStamp fileStamp(const QString& path)
{
    struct stat status {};
    // Any failure, not only a missing file, gives the default stamp.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    return {true, qint64(status.st_size), qint64(status.st_mtim.tv_sec) * NanosecondsPerSecond + status.st_mtim.tv_nsec,
            quint64(status.st_dev), quint64(status.st_ino)};
}

} // namespace qhtml
