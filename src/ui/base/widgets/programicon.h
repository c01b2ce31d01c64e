#pragma once

#include <QIcon>

namespace qhtml {

// The program's own icon (desktop/icons), in every size it is drawn in.
QIcon programIcon();

} // namespace qhtml
