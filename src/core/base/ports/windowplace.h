#pragma once

#include "core/base/ports/windowgeometry.h"

#include <QPoint>
#include <QSize>

namespace qhtml {

class MainFrame;

// A main window of the given size in twips, centred on the screen with its frame.
WindowGeometry centredGeometry(const MainFrame& frame, int height, int width);
// The main window as large as it is now, centred on the screen.
WindowGeometry currentCentredGeometry(const MainFrame& frame);

// A window of the given size (with its frame) at topLeft, moved left and up as far as it takes
// for its right and bottom edges to stand on a screen of the given size, but never past the
// screen's left or top edge, where its title and menus are. All in twips.
QPoint keptOnScreen(QPoint topLeft, QSize size, QSize screen);
// The main window's geometry kept on the screen so, with its frame.
WindowGeometry mainWindowOnScreen(const MainFrame& frame, const WindowGeometry& geometry);

} // namespace qhtml
