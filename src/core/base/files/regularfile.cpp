#include "core/base/files/regularfile.h"

#include <QFile>

#include <algorithm>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qhtml {

namespace {

// What a file that says it holds nothing is read in, at a time.
constexpr qint64 ReadStep = 64 * 1024;

ReadRefusal cannotOpen(QString* error)
{
    if (error)
        *error = qt_error_string(errno);
    return ReadRefusal::CannotOpen;
}

} // namespace

QByteArray readAtMost(QFile& file, qint64 limit)
{
    // One more byte than the file holds, so that reaching its end takes no second read.
    const qint64 step = std::max(file.size() - file.pos() + 1, ReadStep);
    QByteArray bytes;
    while (bytes.size() < limit) {
        const QByteArray more = file.read(std::min(step, limit - bytes.size()));
        if (more.isEmpty())
            break;
        bytes += more;
    }
    return bytes;
}

std::optional<qint64> countTextBytes(QFile& file, qint64 limit)
{
    qint64 read = 0;
    while (read < limit) {
        const QByteArray step = file.read(std::min(ReadStep, limit - read));
        if (step.isEmpty())
            break;
        if (step.contains('\0'))
            return std::nullopt;
        read += step.size();
    }
    return read;
}

bool isRegularFile(const QString& path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode);
}

// The file is looked at before it is opened, so that a device is never opened at all, and again
// once it is open (without waiting), in case something else took its name in between.
ReadRefusal openRegularFile(QFile& file, QString* error)
{
    const QByteArray name = QFile::encodeName(file.fileName());
    struct stat status {};
    if (::stat(name.constData(), &status) == 0) {
        if (S_ISDIR(status.st_mode)) {
            errno = EISDIR;
            return cannotOpen(error);
        }
        if (!S_ISREG(status.st_mode))
            return ReadRefusal::NotRegular;
    }
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return cannotOpen(error);
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return ReadRefusal::NotRegular;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        if (error)
            *error = file.errorString();
        return ReadRefusal::CannotOpen;
    }
    return ReadRefusal::None;
}

} // namespace qhtml
