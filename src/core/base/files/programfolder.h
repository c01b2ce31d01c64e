#pragma once

#include <QString>

namespace qhtml {

// The program's own folder (ending in "/"): QHTML_HOME when set, else quorbel-html in the user's
// data folder. It is created when missing.
QString determineProgramFolder();

} // namespace qhtml
