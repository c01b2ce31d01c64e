#pragma once

#include "core/base/ports/mainframe.h"

class QMdiArea;

namespace qhtml {

// Lays out the document windows of the main window: cascaded, in rows (tile horizontal), in
// columns (tile vertical), or the minimised ones lined up along the bottom.
void arrangeSubWindows(QMdiArea& area, Arrangement arrangement);

} // namespace qhtml
