#pragma once

#include <QString>

namespace qhtml {

// The text in upper case, one character for one, so that a position in the copy is the same
// position in the text (a full case mapping would turn "ß" into "SS" and shift everything after it).
QString upperCaseCopy(const QString& text);

} // namespace qhtml
