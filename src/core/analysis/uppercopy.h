#pragma once

#include <QString>

namespace qhtml {

// The analyses find tags and attribute names without regard to case. The names they look for
// are plain ASCII, so only a to z fold; a letter beyond ASCII never turns into one of them.

// The text in upper case, one character for one, so that a position in the copy is the same
// position in the text (a full case mapping would turn "ß" into "SS" and shift everything after
// it). Letters beyond ASCII take their upper case only where it lies beyond ASCII too.
QString upperCaseCopy(const QString& text);

} // namespace qhtml
