#pragma once

#include "core/base/ports/editpane.h"
#include "core/colouring/colourruns.h"

#include <QString>

namespace qhtml::test {

// A pane's colours as one letter per character: T tag, C container (quoted), E error,
// M comment, N normal text, ? anything else.
QString colourLetters(const EditPane& pane, const ColourScheme& scheme);

} // namespace qhtml::test
