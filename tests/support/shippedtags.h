#pragma once

#include <QString>

namespace qhtml::test {

// Puts the shipped tag reference into a program folder, as start-up finds it there when the program
// runs: without it start-up says that the file is missing.
void installTagReference(const QString& programFolder);

} // namespace qhtml::test
