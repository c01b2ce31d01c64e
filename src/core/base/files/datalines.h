#pragma once

#include <QByteArray>
#include <QStringList>

namespace qhtml {

// The format of the program's own data files, without the files (core/base/datafile.h reads and
// writes those, through these): one value per line, UTF-8 with CR LF line ends.

// The lines the bytes of a data file hold, read as UTF-8 (Windows-1252 when the bytes are not
// valid UTF-8); lone line feeds end lines too. Only the first few megabytes count, so a runaway
// file cannot exhaust memory: a line cut short there is left out.
QStringList dataFileLines(QByteArray bytes);

// The bytes of a data file holding the lines. A line break inside a value would shift every later
// line, so it is written as a blank.
QByteArray dataFileBytes(const QStringList& lines);

} // namespace qhtml
