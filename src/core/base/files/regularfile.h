#pragma once

#include <QString>

#include <optional>

class QFile;

namespace qhtml {

// Why a file was not opened for reading: it cannot be opened (a folder cannot either), or it is
// not a regular file.
enum class ReadRefusal { None, CannotOpen, NotRegular };

// Opens the file for reading without ever waiting: anything but a regular file (a named pipe,
// whose open would wait for a writer for good; a device, which may never end; a folder) is refused
// before it is opened for reading. The system's reason goes to error when the file cannot be
// opened.
ReadRefusal openRegularFile(QFile& file, QString* error = nullptr);

// Reads at most limit bytes from a file open for reading, setting aside no more memory than the
// file says it holds (a single read of limit bytes would set aside limit bytes first). A file whose
// size the file system does not tell, or that grows meanwhile, is read on in steps.
QByteArray readAtMost(QFile& file, qint64 limit);

// Reads at most limit bytes from a file open for reading in steps, keeping none: how many bytes
// were read, or nothing when one of them is a NUL byte (the file is not text).
std::optional<qint64> countTextBytes(QFile& file, qint64 limit);

// Whether path names a regular file (through a symbolic link too): what openRegularFile takes.
bool isRegularFile(const QString& path);

} // namespace qhtml
