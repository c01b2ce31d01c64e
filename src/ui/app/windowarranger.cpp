/*
 * Places the document windows inside the MDI area, leaving the cascade to Qt and working out tiles
 * and minimised windows itself. Both of these take their windows from visibleWindows(), which
 * skips hidden ones and lists the rest in creation order, so switching between windows does not
 * change their places.
 */
#include "ui/app/windowarranger.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace qhtml {

namespace {

QList<QMdiSubWindow*> visibleWindows(const QMdiArea& area, bool minimised)
{
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* window : area.subWindowList(QMdiArea::CreationOrder)) {
        if (window->isVisible() && window->isMinimized() == minimised)
            windows.append(window);
    }
    return windows;
}

// Each window takes an equal share of the area: one above the other, or side by side.
void tile(QMdiArea& area, bool inRows)
{
    const QList<QMdiSubWindow*> windows = visibleWindows(area, false);
    if (windows.isEmpty())
        return;
    const QRect space = area.viewport()->rect();
    const int count = int(windows.size());
    for (int i = 0; i < count; ++i) {
        // A maximised window must return to its normal state first, or the geometry set below
        // would not take hold.
        windows.at(i)->showNormal();
        if (inRows) {
            // Whole-number division: three windows in a height of 601 get 200 each, and one pixel
            // stays free at the bottom.
            const int height = space.height() / count;
            windows.at(i)->setGeometry(0, i * height, space.width(), height);
        } else {
            const int width = space.width() / count;
            windows.at(i)->setGeometry(i * width, 0, width, space.height());
        }
    }
}

void lineUpMinimised(QMdiArea& area)
{
    const QRect space = area.viewport()->rect();
    int left = 0;
    int bottom = space.bottom();
    for (QMdiSubWindow* window : visibleWindows(area, true)) {
        const QSize size = window->size();
        // Starts a new row above when the window would not fit. The test for left > 0 keeps a
        // window wider than the area from leaving an empty row.
        if (left > 0 && left + size.width() > space.width()) {
            left = 0;
            bottom -= size.height();
        }
        // QRect::bottom() is the last row inside, hence the 1: with a height of 400 it is 399, and
        // a window 30 high goes to 370.
        window->move(left, bottom - size.height() + 1);
        left += size.width();
    }
}

} // namespace

void arrangeSubWindows(QMdiArea& area, Arrangement arrangement)
{
    switch (arrangement) {
    case Arrangement::Cascade:
        area.cascadeSubWindows();
        break;
    case Arrangement::TileHorizontal:
        tile(area, true);
        break;
    case Arrangement::TileVertical:
        tile(area, false);
        break;
    case Arrangement::ArrangeIcons:
        lineUpMinimised(area);
        break;
    }
}

} // namespace qhtml
