#pragma once

#include <QByteArray>
#include <QString>

namespace qhtml {

// Replaces a file whole, or leaves it as it was: the bytes go to a temporary file beside it that
// is renamed over it. Gives the error text, empty on success.
QString WriteWholeFile(const QString& path, const QByteArray& bytes);

// The same for a file that can be made again (a copy of a file the program ships): whole or not
// at all, but without waiting for the disk to have it.
QString WriteRecreatableFile(const QString& path, const QByteArray& bytes);

} // namespace qhtml
