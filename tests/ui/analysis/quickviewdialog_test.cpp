/*
 * Checks the Quick View dialog, which draws a page as a set of numbered labels on a panel. The
 * fixture hands the page's text straight to the dialog, and the tests then compare fonts, colours
 * and positions of the labels with the markup and with the dialog's own layout. Clicking a link
 * and closing are tried on a shown dialog. The last test goes through OpenQuickView and the
 * registered dialogs instead, so there the text has to come from the open document window.
 */
#include "ui/analysis/quickviewdialog.h"
#include "dialogdriver.h"
#include "core/analysis/quickview.h"
#include "testeditor.h"
#include "ui/app/dialogregistry.h"
#include "ui/base/widgets/twips.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

// Gives five runs: 0 the line end after HEAD, 1 "Club", 2 "Next", 3 "far" and 4 the image. The
// tests address the labels by these numbers, so a change to the markup can shift them all.
const QString Page = QStringLiteral(
    "<HTML><HEAD><TITLE>Walks</TITLE></HEAD>\r\n<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000080\">"
    "<H1>Club</H1><A HREF=\"x.htm\">Next</A><P ALIGN=RIGHT><I>far</I><IMG SRC=\"a.gif\"></BODY>");

class QuickViewWindow : public ::testing::Test
{
protected:
    QLabel& label(int number) { return child<QLabel>(dialog, QStringLiteral("Label1_%1").arg(number)); }
    QColor textColour(int number) { return label(number).palette().color(QPalette::WindowText); }

    TestEditor t;
    QuickViewDialog dialog{t.editor, Page};
};

TEST_F(QuickViewWindow, DrawsTheTitleAndTheRunsInThePagesColours)
{
    EXPECT_EQ(dialog.objectName(), QStringLiteral("QV2"));
    EXPECT_EQ(child<QLabel>(dialog, QStringLiteral("Label2")).text(), QStringLiteral("Walks"));
    EXPECT_EQ(child<QWidget>(dialog, QStringLiteral("Picture1")).palette().color(QPalette::Window), QColor(Qt::white));
    // The line end between HEAD and BODY is a run of its own: label 0.
    EXPECT_EQ(label(1).text(), QStringLiteral("Club"));
    EXPECT_EQ(label(1).font().pointSize(), 13);
    EXPECT_EQ(textColour(1), QColor(0, 0, 0x80));
    // Labels are opaque in the page's background, so a run placed over another hides it.
    EXPECT_TRUE(label(1).autoFillBackground());
    EXPECT_EQ(label(1).palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(label(2).text(), QStringLiteral("Next"));
    EXPECT_TRUE(label(2).font().underline());
    // A link is drawn in its own blue, not in the BODY's TEXT colour that label 1 has.
    EXPECT_EQ(textColour(2), QColor(0, 0, 255));
    EXPECT_EQ(label(2).cursor().shape(), Qt::UpArrowCursor);
    EXPECT_TRUE(label(3).font().italic());
    // The image is not loaded; this text stands in its place, spelled exactly so.
    EXPECT_EQ(label(4).text(), QStringLiteral("!IMGAGE!"));
    EXPECT_EQ(textColour(4), QColor(240, 15, 0));
}

// Each label stands where the layout put it, sized to its text.
TEST_F(QuickViewWindow, PlacesEachLabelWhereTheLayoutSays)
{
    ASSERT_EQ(dialog.layout().labels.size(), 5u);
    for (const PlacedRun& run : dialog.layout().labels) {
        const QLabel& shown = label(run.label);
        // The layout is in twips and the widgets are in pixels, so both coordinates are converted
        // before they are compared.
        EXPECT_EQ(shown.pos(), QPoint(fromTwips(dialog, run.left), fromTwips(dialog, run.top))) << run.label;
    }
    const QWidget& panel = child<QWidget>(dialog, QStringLiteral("Picture1"));
    // QRect::right() is the last pixel inside, hence the extra 1. At 96 dpi 45 twips are 3 pixels,
    // so in a panel 400 wide the right-aligned label ends at 396, give or take one for rounding.
    EXPECT_NEAR(label(3).geometry().right(), panel.width() - fromTwips(dialog, 45) - 1, 1);
    // The link starts below the heading: with a heading at y 10 and 20 high, the last row is 29
    // and the link must begin at 30 or lower.
    EXPECT_GT(label(2).y(), label(1).y() + label(1).height() - 1);
}

TEST_F(QuickViewWindow, AClickOnALinkNamesItsLabelAndDoneCloses)
{
    // Without this the final isVisible check would hold even if the Done button did nothing.
    dialog.show();
    QTest::mouseClick(&label(1), Qt::LeftButton);
    QTest::mouseClick(&label(2), Qt::LeftButton);
    // Two clicks but one message: the heading in label 1 is not a link and stays silent.
    EXPECT_EQ(t.ui.messageTexts(), QStringList{QStringLiteral("This would link to ( 2)")});
    child<QPushButton>(dialog, QStringLiteral("Command1")).click();
    EXPECT_FALSE(dialog.isVisible());
}

TEST(QuickViewCommand, OpensTheQuickViewFromTheDialogTable)
{
    TestEditor t;
    QWidget parent;
    registerDialogs(t.ui.dialogs, parent);
    t.openWindow(Page);
    QString title;
    // OpenQuickView blocks until its dialog closes, so the checks run in the second function, and
    // its click on Done lets the call return. The title is copied out there; had the dialog not
    // opened, it would stay empty and the last check would fail.
    whileModal([&] { OpenQuickView(t.editor); },
               [&](QWidget& modal) {
                   EXPECT_EQ(modal.objectName(), QStringLiteral("QV2"));
                   title = child<QLabel>(modal, QStringLiteral("Label2")).text();
                   click(modal, QStringLiteral("&Done"));
               });
    EXPECT_EQ(title, QStringLiteral("Walks"));
}

} // namespace
