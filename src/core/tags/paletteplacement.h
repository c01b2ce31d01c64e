#pragma once

#include "core/base/state/appsettings.h"

#include <QPoint>
#include <QRect>
#include <QSize>

namespace qhtml {

struct Editor;

// Where a palette opens. Everything is in twips.

// PaletteAnchor: just below the palette button, whose rectangle is given on the screen: the strip
// that holds it may stand at the top or the bottom of the main window.
QPoint PaletteAnchor(const QRect& button);

// Fits a palette opening at the anchor: upwards when it would pass the main window's bottom, never
// above the screen's top nor past its bottom (a palette taller than the screen ends at its bottom),
// and shifted left to end at the main window's right edge when it would pass it.
QPoint fitPalette(QPoint anchor, QSize palette, const WindowGeometry& mainWindow, QSize screen);

// A palette button was pressed: takes the undo snapshot that the palette's entries rely on and
// gives the palette's top left on screen, for the main window and screen as they are now.
QPoint PlacePalette(Editor& editor, const QRect& button, QSize palette);

} // namespace qhtml
