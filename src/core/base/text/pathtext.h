#pragma once

#include <QString>

namespace qhtml {

// The part of a path after its last "/" (the whole path when it has none).
QString fileNamePart(const QString& path);
// The part of a path up to and including its last "/" (empty when it has none).
QString folderPart(const QString& path);
// The folder with a closing "/".
QString withClosingSlash(const QString& folder);
// A path as it stands when absolute, else taken from the folder it belongs to (never from the
// process's current folder).
QString pathInFolder(const QString& folder, const QString& path);

} // namespace qhtml
