#pragma once

#include "core/base/ports/windowgeometry.h"

namespace qhtml {

class MainFrame;

// A main window of the given size in twips, centred on the screen.
WindowGeometry centredGeometry(const MainFrame& frame, int height, int width);
// The main window as large as it is now, centred on the screen.
WindowGeometry currentCentredGeometry(const MainFrame& frame);

} // namespace qhtml
