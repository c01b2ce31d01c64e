#include "core/base/files/wholefile.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>

namespace qhtml {

namespace {

QString failure(const QString& path)
{
    return path + QStringLiteral(": ") + qt_error_string(errno);
}

} // namespace

// The write is unbuffered and counted: a buffered write that a full disk cuts short can still be
// committed, leaving a short file behind.
QString WriteWholeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    if (file.write(bytes) != bytes.size()) {
        const QString reason = failure(path);
        file.cancelWriting();
        return reason;
    }
    return file.commit() ? QString() : file.errorString();
}

// Written under a passing name beside the file, then renamed over it.
QString WriteRecreatableFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path + QStringLiteral(".part"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return file.errorString();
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
