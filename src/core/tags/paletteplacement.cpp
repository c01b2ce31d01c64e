#include "core/tags/paletteplacement.h"

#include "core/base/commands/snapshot.h"
#include "core/base/ports/editor.h"
#include "core/base/ports/mainframe.h"
#include "core/documents/undo.h"

#include <algorithm>

namespace qhtml {

namespace {

// A palette starts a little right of its button's left edge.
constexpr int AnchorOffsetX = 75;

} // namespace

QPoint PaletteAnchor(const QRect& button)
{
    return {button.left() + AnchorOffsetX, button.top() + button.height()};
}

QPoint fitPalette(QPoint anchor, QSize palette, const WindowGeometry& mainWindow, QSize screen)
{
    int x = anchor.x();
    int y = anchor.y();
    if (y + palette.height() > mainWindow.top + mainWindow.height)
        y -= palette.height();
    // The bottom edge is checked last, so a palette taller than the screen keeps its last entries
    // and its buttons on the screen.
    y = std::min(std::max(y, 0), screen.height() - palette.height());
    const int mainRight = mainWindow.left + mainWindow.width;
    if (x + palette.width() > mainRight)
        x = mainRight - palette.width();
    return {x, y};
}

QPoint PlacePalette(Editor& editor, const QRect& button, QSize palette)
{
    TakeSnapshot(editor);
    const WindowGeometry mainWindow = editor.frame.mainWindowGeometry();
    return fitPalette(PaletteAnchor(button), palette, mainWindow, editor.frame.screenSize());
}

} // namespace qhtml
