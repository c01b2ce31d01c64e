#pragma once

#include <QString>

namespace qhtml {

// The program's own folder (ending in "/"): QHTML_HOME when set, else quorbel-html in the user's
// data folder. It is created when missing.
QString determineProgramFolder();
// The same folder, for reading from only: not created.
QString programFolderPath();

} // namespace qhtml
