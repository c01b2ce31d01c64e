#pragma once

#include <QString>

namespace qhtml {

// The folder of the files the program ships (templates, tag reference, help): share/quorbel-html
// beside the program's bin folder when there is one (an installed copy, wherever it was installed
// or moved to), else the project's data folder (a copy in the build tree).
QString determineShippedDataFolder(const QString& executableFolder);

// Copies every file of the shipped folder, subfolders included, that the program folder lacks.
// A file already there is the user's and is never replaced. The copies can be made again, so
// they are not waited for on their way to the disk.
void copyShippedData(const QString& shippedFolder, const QString& programFolder);

} // namespace qhtml
