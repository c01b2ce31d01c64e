/*
 * Works out where the main window goes: centred, or pulled back onto the screen. The frame counts
 * towards the space taken, but the geometry returned keeps the size inside the frame.
 */
#include "core/base/ports/windowplace.h"

#include "core/base/ports/mainframe.h"

#include <algorithm>

namespace qhtml {

WindowGeometry centredGeometry(const MainFrame& frame, int height, int width)
{
    const QSize free = frame.screenSize() - frame.mainWindowFrameSize() - QSize(width, height);
    return {free.height() / 2, free.width() / 2, height, width};
}

WindowGeometry currentCentredGeometry(const MainFrame& frame)
{
    const WindowGeometry current = frame.mainWindowGeometry();
    return centredGeometry(frame, current.height, current.width);
}

QPoint keptOnScreen(QPoint topLeft, QSize size, QSize screen)
{
    // The outer max wins when the window is larger than the screen: at x 50, width 1200 on 1000
    // gives min(50, -200) = -200, then 0.
    return {std::max(0, std::min(topLeft.x(), screen.width() - size.width())),
            std::max(0, std::min(topLeft.y(), screen.height() - size.height()))};
}

WindowGeometry mainWindowOnScreen(const MainFrame& frame, const WindowGeometry& geometry)
{
    const QSize outer = QSize(geometry.width, geometry.height) + frame.mainWindowFrameSize();
    const QPoint place = keptOnScreen(QPoint(geometry.left, geometry.top), outer, frame.screenSize());
    return {place.y(), place.x(), geometry.height, geometry.width};
}

} // namespace qhtml
