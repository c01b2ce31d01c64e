#pragma once

#include <QString>

namespace qhtml {

// The program's file types, "description|pattern;pattern|description|pattern", as a Qt file dialog
// filter: "description (pattern pattern);;description (pattern)".
QString toQtFilter(const QString& filter);

} // namespace qhtml
