#pragma once

#include <QString>

namespace qhtml {

// The folder of the files the program ships (templates, tag reference, help): the installed one
// when the program runs from its installed place, else the project's data folder of the build tree.
QString determineShippedDataFolder(const QString& executableFolder);

// Copies every file of the shipped folder, subfolders included, that the program folder lacks.
// A file already there is the user's and is never replaced. The copies can be made again, so
// they are not waited for on their way to the disk.
void copyShippedData(const QString& shippedFolder, const QString& programFolder);

} // namespace qhtml
