#include "core/base/files/wholefile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qhtml {

namespace {

QString failure(const QString& path, const QString& reason)
{
    return path + QStringLiteral(": ") + reason;
}

QString failure(const QString& path, int error = errno)
{
    return failure(path, qt_error_string(error));
}

// The group a file made in the folder gets: the folder's own when it hands it on, else this
// process's.
gid_t newFileGroup(const QByteArray& folder)
{
    struct stat status {};
    if (::stat(folder.constData(), &status) == 0 && (status.st_mode & S_ISGID))
        return status.st_gid;
    return ::getegid();
}

// Whether replacing the file by a rename would lose something of it: its other hard links, its
// owner or group; or could not be done at all, in a folder this user cannot write to.
bool mustWriteInPlace(const QString& path, const struct stat& old)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(QFileInfo(path).canonicalFilePath()).absolutePath());
    return old.st_nlink > 1 || old.st_uid != ::geteuid() || old.st_gid != newFileGroup(folder)
        || ::access(folder.constData(), W_OK | X_OK) != 0;
}

bool writeAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::pwrite(fd, bytes.constData() + done, size_t(bytes.size() - done), off_t(done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

// Makes room on the disk for size bytes of the file, kept beyond its end so that the file looks
// as it was when there is none. A file system that cannot reserve room lets the write try.
bool reserveRoom(int fd, qsizetype size)
{
    return size == 0 || ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, off_t(size)) == 0 || errno == EOPNOTSUPP
        || errno == ENOSYS;
}

// The file's own inode is written: room is made for the bytes first, so that a full disk refuses
// the write before a byte of the file has changed, and the data is synced before the write counts.
QString writeInPlace(const QString& path, const QByteArray& bytes)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return failure(path);
    struct stat now {};
    if (::fstat(fd, &now) != 0 || !S_ISREG(now.st_mode)) {
        ::close(fd);
        return failure(path, NotRegularFileReason);
    }
    if (!reserveRoom(fd, bytes.size())) {
        const QString error = failure(path);
        ::close(fd);
        return error;
    }
    QString error;
    if (!writeAll(fd, bytes) || ::ftruncate(fd, off_t(bytes.size())) != 0 || ::fsync(fd) != 0)
        error = failure(path);
    if (::close(fd) != 0 && error.isEmpty())
        error = failure(path);
    return error;
}

// The write is unbuffered and counted: a buffered write that a full disk cuts short can still be
// committed, leaving a short file behind.
QString replaceWhole(const QString& path, const QByteArray& bytes, std::optional<QFileDevice::Permissions> mode)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failure(path, file.errorString());
    // The mode is the temporary file's before a byte goes into it.
    if ((mode && !file.setPermissions(*mode)) || file.write(bytes) != bytes.size()) {
        const QString reason = failure(path);
        file.cancelWriting();
        return reason;
    }
    return file.commit() ? QString() : failure(path, file.errorString());
}

} // namespace

QString WriteWholeFile(const QString& path, const QByteArray& bytes, std::optional<QFileDevice::Permissions> mode)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat old {};
    if (::stat(name.constData(), &old) != 0)
        return errno == ENOENT ? replaceWhole(path, bytes, mode) : failure(path);
    if (!S_ISREG(old.st_mode))
        return failure(path, NotRegularFileReason);
    // A file the user may not write stays as it is, though its folder would let a rename replace it.
    if (::access(name.constData(), W_OK) != 0)
        return failure(path);
    return mustWriteInPlace(path, old) ? writeInPlace(path, bytes) : replaceWhole(path, bytes, mode);
}

std::optional<QFileDevice::Permissions> fileMode(const QString& path)
{
    if (!QFileInfo::exists(path))
        return std::nullopt;
    return QFile::permissions(path);
}

// Written under a passing name beside the file, then renamed over it.
QString WriteRecreatableFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path + QStringLiteral(".part"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return failure(path, file.errorString());
    QString error;
    if (file.write(bytes) != bytes.size())
        error = failure(path);
    file.close();
    if (error.isEmpty()
        && std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        error = failure(path);
    if (!error.isEmpty())
        file.remove();
    return error;
}

} // namespace qhtml
