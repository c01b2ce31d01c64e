#pragma once

#include <QStringList>

class QPrinter;

namespace qhtml {

// Prints lines of plain text as one job in a fixed-pitch font: a line too long for the page goes
// on below, a full page starts the next. False when the printer could not be reached.
bool printPlainLines(QPrinter& printer, const QStringList& lines);

// Sends as many jobs as the print dialog asked for copies, each one whole; false at the first
// that fails.
bool printCopies(QPrinter& printer, const QStringList& lines);

} // namespace qhtml
