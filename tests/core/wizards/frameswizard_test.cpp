/*
 * Checks the frames wizard, which writes a complete frameset page from a style number, a title and
 * the frames' sources and scrolling values. BuildFrames writes the page, framesOfStyle tells how
 * many frames a style uses, and framePlaces gives their positions in a preview picture; the three
 * must agree for each style. The remaining tests cover choosing a source file and opening the
 * finished page in a new window.
 */
#include "core/base/commands/markers.h"
#include "core/documents/memorypane.h"
#include "core/wizards/frameswizard.h"
#include "testeditor.h"

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

// Head and Tail enclose the framesets in the expected pages. Head has an empty title, so it fits
// only fields whose title was left alone.
const QString Head = QStringLiteral("<html>\r\n<head>\r\n<title></title>\r\n</head>\r\n\r\n"
                                    "<! ******** FRAME DETAILS ******** !>\r\n");
const QString Tail = QStringLiteral("<! ******************************* !>\r\n\r\n</html>");
// Eleven of the twelve styles use this block; style 1 has two blanks in its body line and spells
// the block out itself.
const QString NoFrames = QStringLiteral("<NOFRAMES>\r\n<BODY>\r\n\r\n</BODY>\r\n</NOFRAMES>\r\n");

// Matches the values set by filled: both markers take the same number, so frame(3) has scrolling
// s3 and source f3.htm.
QString frame(int n)
{
    return QStringLiteral("<FRAME SCROLLING=\"s%1\" SRC=\"f%1.htm\">\r\n").arg(n);
}

FramesFields filled(int style)
{
    FramesFields fields;
    fields.style = style;
    // Frames are numbered from 1 but stored from 0, so frame 3 is read from index 2. All the slots
    // are filled, even those a style does not use, so a wrong frame would show by its number.
    for (int i = 0; i < FrameCount; ++i) {
        fields.urls[i] = QStringLiteral("f%1.htm").arg(i + 1);
        fields.scrolling[i] = QStringLiteral("s%1").arg(i + 1);
    }
    return fields;
}

TEST(BuildFrames, TheDefaultsGiveTwoEmptyFramesInRows)
{
    // Untouched fields still write both attributes, with empty values, rather than leaving them
    // out.
    const QString empty = QStringLiteral("<FRAME SCROLLING=\"\" SRC=\"\">\r\n");
    EXPECT_EQ(BuildFrames({}), Head + QStringLiteral("<FRAMESET COLS=100%>\r\n<FRAMESET ROWS=25%,75%>\r\n") + empty
                                   + empty + QStringLiteral("</FRAMESET>\r\n</FRAMESET>\r\n") + NoFrames + Tail);
}

TEST(BuildFrames, EachStyleListsItsFramesInItsOwnOrder)
{
    const QString end = QStringLiteral("</FRAMESET>\r\n");
    const auto set = [](const char* split) { return QStringLiteral("<FRAMESET %1>\r\n").arg(QLatin1String(split)); };
    // Entry style - 1 holds the page of that style. The frames follow their place in the layout,
    // not their numbers: style 1 writes 3, then 2, then 1. Style 2 is the one that puts NOFRAMES
    // straight after the outer frameset instead of at the end.
    const QString styles[FrameStyleCount] = {
        set("ROWS=100%") + set("COLS=25%,75%") + frame(3) + set("ROWS=25%,75%") + frame(2) + frame(1) + end + end + end
            + QStringLiteral("<NOFRAMES>\r\n<BODY>\r\n  \r\n</BODY>\r\n</NOFRAMES>\r\n"),
        set("COLS=100%") + NoFrames + set("ROWS=25%,75%") + frame(2) + set("COLS=25%,75%") + frame(3) + frame(1) + end
            + end + end,
        set("COLS=100%") + set("ROWS=25%,75%") + frame(3) + set("COLS=75%,25%") + frame(1) + frame(2) + end + end + end
            + NoFrames,
        set("COLS=75%,25%") + set("ROWS=25%,75%") + frame(3) + frame(1) + end + set("ROWS=100%") + frame(2) + end + end
            + NoFrames,
        set("ROWS=75%,25%") + set("COLS=25%,75%") + frame(2) + frame(1) + end + set("COLS=100%") + frame(3) + end + end
            + NoFrames,
        set("ROWS=75%,25%") + set("COLS=75%,25%") + frame(1) + frame(2) + end + set("COLS=100%") + frame(3) + end + end
            + NoFrames,
        set("COLS=25%,50%,25%") + set("ROWS=100%") + frame(4) + end + set("ROWS=25%,50%,25%") + frame(2) + frame(1)
            + frame(3) + end + set("ROWS=100%") + frame(5) + end + end + NoFrames,
        set("COLS=100%") + set("ROWS=25%,50%,25%") + frame(2) + set("COLS=25%,50%,25%") + frame(4) + frame(1) + frame(5)
            + end + set("COLS=100%") + frame(3) + end + end + end + NoFrames,
        set("ROWS=100%") + set("COLS=25%,75%") + frame(2) + frame(1) + end + end + NoFrames,
        set("ROWS=100%") + set("COLS=75%,25%") + frame(1) + frame(2) + end + end + NoFrames,
        set("COLS=100%") + set("ROWS=25%,75%") + frame(2) + frame(1) + end + end + NoFrames,
        set("COLS=100%") + set("ROWS=75%,25%") + frame(1) + frame(2) + end + end + NoFrames,
    };
    for (int style = 1; style <= FrameStyleCount; ++style) {
        SCOPED_TRACE(style);
        EXPECT_EQ(BuildFrames(filled(style)), Head + styles[style - 1] + Tail);
        // Styles 1 to 6 have three frames, 7 and 8 have five, and 9 to 12 have two.
        EXPECT_EQ(framesOfStyle(style), style >= 9 ? 2 : style >= 7 ? 5 : 3);
    }
}

TEST(BuildFrames, TitleKeepsItsTextAndSourcesAreWellFormed)
{
    FramesFields fields;
    fields.title = QStringLiteral("My Frames");
    // The outer blanks are trimmed, the inner one becomes %20 and the quote becomes %22, which
    // keeps it from ending the attribute early.
    fields.urls[0] = QStringLiteral(" a b\".htm ");
    const QString page = BuildFrames(fields);
    EXPECT_TRUE(page.contains(QStringLiteral("<title>My Frames</title>")));
    EXPECT_TRUE(page.contains(QStringLiteral("SRC=\"a%20b%22.htm\"")));
}

TEST(FramePlaces, EachStyleFillsThePictureWithItsFrames)
{
    for (int style = 1; style <= FrameStyleCount; ++style) {
        SCOPED_TRACE(style);
        const QList<FramePlace> places = framePlaces(style);
        ASSERT_EQ(places.size(), framesOfStyle(style));
        // Widths and heights are fractions of the picture, so the areas must add up to 1. For
        // style 1 that is 0.25 + 0.1875 + 0.5625. The small tolerance allows for rounding in the
        // sum.
        double area = 0;
        for (const FramePlace& place : places)
            area += place.width * place.height;
        EXPECT_NEAR(area, 1.0, 1e-9);
    }
    // Style 1: frame 3 a left column of a quarter; frame 2 over frame 1 on the right.
    const QList<FramePlace> first = framePlaces(1);
    // Places come in the order in which the page lists the frames, so index 0 is frame 3 and index
    // 2 is frame 1.
    EXPECT_EQ(first[0].frame, 3);
    EXPECT_DOUBLE_EQ(first[0].width, 0.25);
    EXPECT_EQ(first[2].frame, 1);
    EXPECT_DOUBLE_EQ(first[2].left, 0.25);
    EXPECT_DOUBLE_EQ(first[2].top, 0.25);
    EXPECT_DOUBLE_EQ(first[2].height, 0.75);
}

TEST(BrowseFrameSource, GivesAFileUrlWithTheFullPath)
{
    TestEditor t;
    t.ui.answerFile(QStringLiteral("/home/ann/web/menu.htm"));
    // The answer becomes a file URL holding the full path, not one relative to a web folder, and a
    // cancelled dialog gives no value.
    EXPECT_EQ(BrowseFrameSource(t.editor), QStringLiteral("file:///home/ann/web/menu.htm"));
    EXPECT_EQ(t.ui.fileDialogs.first().title, QStringLiteral("Link to file ?"));
    t.ui.answerFile(QString());
    EXPECT_EQ(BrowseFrameSource(t.editor), std::nullopt);
}

TEST(RunFramesWizard, OpensThePageInANewWindowInTheTagCase)
{
    TestEditor t;
    t.openWindow(QStringLiteral("mine"));
    // An empty dialog result means Cancel: the call returns false and leaves the wizard's own
    // cancel marker in the shared state.
    EXPECT_FALSE(RunFramesWizard(t.editor, [] { return DialogResult(); }));
    EXPECT_EQ(t.state.tags.WizardResult(), Marker::FramesCancel);
    // Counted after the cancelled run, so the next check proves that exactly one tab comes from
    // the accepted page.
    const int windows = int(t.state.documents.tabs.size());
    EXPECT_TRUE(RunFramesWizard(t.editor, [] { return TagPair{BuildFrames({}), QString()}; }));
    EXPECT_EQ(t.state.documents.tabs.size(), windows + 1);
    // BuildFrames writes <html> in lower case; the upper case here shows that the tag case is
    // applied when the page is opened.
    EXPECT_TRUE(t.pane().text().startsWith(QStringLiteral("<HTML>\r\n<HEAD>\r\n<TITLE></TITLE>")));
    EXPECT_TRUE(t.pane().text().contains(QStringLiteral("<FRAME SCROLLING=\"\" SRC=\"\">")));
}

} // namespace
