#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace qhtml {

// A data file's bytes as lines and back, for readers that take bytes (see datafile.h).

// The lines of a data file's bytes, decoded as readDataLines decodes a file (no size limit).
QStringList dataFileLines(const QByteArray& bytes);

// The bytes writeDataLines writes for the lines.
QByteArray dataFileBytes(const QStringList& lines);

} // namespace qhtml
