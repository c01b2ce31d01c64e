#pragma once

#include "core/base/state/appsettings.h"

namespace qhtml::test {

// The settings with every field the options dialog shows set to a value other than its default
// (and the two swatch colours as OK writes them); the other fields as they were.
AppSettings everyOptionChanged(const AppSettings& from);

} // namespace qhtml::test
