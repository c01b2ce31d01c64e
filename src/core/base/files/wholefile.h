#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <optional>

namespace qhtml {

// Readable and writable by the owner alone.
inline constexpr QFileDevice::Permissions PrivateFileMode{QFileDevice::ReadOwner | QFileDevice::WriteOwner};

// The reason given when a write is refused because the name is not a regular file.
inline const QString NotRegularFileReason = QStringLiteral("Not a regular file");

// Replaces a file whole, or leaves it as it was: the bytes go to a temporary file beside it that
// is synced and renamed over it. A file that a rename would take something from is written in
// place instead, after room for the bytes has been made and with the data synced: a file with
// other hard links (they would keep the old text), of another owner or group (a new file would be
// this user's), or in a folder this user cannot write to. A symbolic link is written through;
// anything else but a regular file (a named pipe, a device) is refused. A replaced file keeps its
// mode unless one is given; a new file takes the one given, else the usual one.
// Gives the error text, naming the file ("<path>: <reason>"); empty on success.
QString WriteWholeFile(const QString& path, const QByteArray& bytes,
                       std::optional<QFileDevice::Permissions> mode = std::nullopt);

// The same for a file that can be made again (a copy of a file the program ships): whole or not
// at all, but without waiting for the disk to have it.
QString WriteRecreatableFile(const QString& path, const QByteArray& bytes);

// The mode of an existing file, or nothing when there is none at the path.
std::optional<QFileDevice::Permissions> fileMode(const QString& path);

} // namespace qhtml
