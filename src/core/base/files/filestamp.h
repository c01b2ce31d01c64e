#pragma once

#include <QString>

namespace qhtml {

// A file on disk as it is at one moment: enough to tell that something else wrote, replaced or
// removed it since.
struct FileStamp
{
    bool exists = false;
    qint64 size = 0;
    qint64 modified = 0; // nanoseconds since the epoch
    quint64 device = 0;
    quint64 inode = 0;

    bool operator==(const FileStamp&) const = default;
};

// The file at path now, through a symbolic link.
FileStamp fileStamp(const QString& path);

} // namespace qhtml
