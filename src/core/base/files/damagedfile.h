#pragma once

#include <QString>

namespace qhtml {

// A data file the program cannot read whole may still hold what the person made: before the file
// is written anew, it is kept beside it under its name with ".damaged" (replacing an older copy).
inline const QString DamagedFileSuffix = QStringLiteral(".damaged");

// Moves the file at path to path + ".damaged". True when nothing stands at path any more (also when
// there was no file); false when the file could not be moved, so it must not be written over.
bool keepDamagedFile(const QString& path);

} // namespace qhtml
