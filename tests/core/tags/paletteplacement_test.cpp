/*
 * Checks where a palette window opens, in twips. PaletteAnchor derives a point from the button,
 * fitPalette moves it to suit the main window and the screen, and PlacePalette joins the two using
 * the frame's geometry.
 */
#include "core/documents/undo.h"
#include "core/tags/paletteplacement.h"
#include "testeditor.h"

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

// The main window from (2000, 1000) to (11000, 7000) on a 19200 x 14400 screen, in twips.
const WindowGeometry MainWindow{1000, 2000, 6000, 9000};
const QSize Screen{19200, 14400};

TEST(PalettePlacement, TheAnchorStandsJustBelowTheButton)
{
    // 75 twips in from the button's left edge, level with its bottom.
    EXPECT_EQ(PaletteAnchor(QRect(2300, 1660, 1000, 375)), QPoint(2300 + 75, 1660 + 375));
}

TEST(PalettePlacement, APaletteStaysInsideTheMainWindowAndOnTheScreen)
{
    struct Case
    {
        const char* name;
        QPoint anchor;
        QSize palette;
        WindowGeometry mainWindow;
        QSize screen;
        QPoint placed;
    };
    // WindowGeometry lists top, left, height and width. A palette crossing the window's bottom is
    // lifted by its own height: 5000 + 3000 passes 7000, so it opens at 2000. The screen's bottom
    // wins over its top, hence 3000 - 4000 = -1000.
    const Case cases[] = {
        {"FitsBelowTheButton", {3000, 2000}, {1500, 3000}, MainWindow, Screen, {3000, 2000}},
        {"EndsExactlyAtTheMainWindowsBottom", {3000, 4000}, {1500, 3000}, MainWindow, Screen, {3000, 4000}},
        {"OpensUpwardsNearTheBottom", {3000, 5000}, {1500, 3000}, MainWindow, Screen, {3000, 2000}},
        {"NeverAboveTheScreensTop", {3000, 1500}, {1500, 4000}, {0, 2000, 3000, 9000}, Screen, {3000, 0}},
        {"NeverPastTheScreensBottom", {3000, 12000}, {1500, 3000}, {0, 2000, 20000, 9000}, Screen, {3000, 11400}},
        {"TallerThanTheScreenEndsAtItsBottom", {3000, 500}, {1500, 4000}, MainWindow, {19200, 3000}, {3000, -1000}},
        {"ShiftedLeftNearTheRightEdge", {10000, 2000}, {1500, 3000}, MainWindow, Screen, {9500, 2000}},
        {"EndsExactlyAtTheRightEdge", {9500, 2000}, {1500, 3000}, MainWindow, Screen, {9500, 2000}},
        {"NearTheBottomRightCorner", {10500, 6000}, {2000, 1500}, MainWindow, Screen, {9000, 4500}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fitPalette(c.anchor, c.palette, c.mainWindow, c.screen), c.placed);
    }
}

TEST(PalettePlacement, OpeningAPaletteTakesASnapshotAndReadsTheMainWindow)
{
    TestEditor t;
    t.openWindow(QStringLiteral("text"));
    t.frame.geometry = MainWindow;
    // The anchor is (8075, 1375); 8075 + 3000 passes 11000, so x becomes 8000.
    EXPECT_EQ(PlacePalette(t.editor, QRect(8000, 1000, 1000, 375), QSize(3000, 2000)), QPoint(8000, 1375));
    // Opening alone adds an undo snapshot, before any entry is clicked.
    EXPECT_EQ(t.state.documents.window(1)->undoStack().count(), 1);
}

} // namespace
