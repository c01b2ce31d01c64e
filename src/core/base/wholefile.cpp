#include "core/base/wholefile.h"

#include <QSaveFile>

#include <cerrno>

namespace qhtml {

// The write is unbuffered and counted: a buffered write that a full disk cuts short can still be
// committed, leaving a short file behind.
QString WriteWholeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    if (file.write(bytes) != bytes.size()) {
        const QString reason = qt_error_string(errno);
        file.cancelWriting();
        return path + QStringLiteral(": ") + reason;
    }
    return file.commit() ? QString() : file.errorString();
}

} // namespace qhtml
