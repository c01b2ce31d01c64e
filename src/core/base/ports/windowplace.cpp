#include "core/base/ports/windowplace.h"

#include "core/base/ports/mainframe.h"

namespace qhtml {

WindowGeometry centredGeometry(const MainFrame& frame, int height, int width)
{
    const QSize screen = frame.screenSize();
    return {(screen.height() - height) / 2, (screen.width() - width) / 2, height, width};
}

WindowGeometry currentCentredGeometry(const MainFrame& frame)
{
    const WindowGeometry current = frame.mainWindowGeometry();
    return centredGeometry(frame, current.height, current.width);
}

} // namespace qhtml
