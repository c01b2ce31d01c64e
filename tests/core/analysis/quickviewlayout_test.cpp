/*
 * Checks how page text becomes a list of placed, styled labels, without opening a window. layOut
 * hands the text, a panel size and measureRun to layOutQuickView, so label sizes are plain
 * arithmetic and each expected position can be worked out by hand. The expected labels are built
 * by plain and altered by styled for links and images. A left-aligned label stands at 45, the
 * first line at 1, and a one-line label moves the next line down by 215.
 */
#include "core/analysis/quickviewlayout.h"
#include "qstringprinter.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace qhtml;

namespace {

// Labels as a fixed-pitch font would size them: 100 twips a character of the longest line, 200
// twips a line. A label's line then advances the next by 215 twips.
QSize measureRun(const QString& text, int, bool, bool)
{
    // The run "one", line end, "two" measures 300 by 400. Point size, bold and italic are ignored,
    // so a heading takes the same room as body text of equal length.
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    qsizetype widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, line.size());
    return {int(widest) * 100, int(lines.size()) * 200};
}

const QSize Panel(9000, 6000);
constexpr ColourNumber Grey = colourNumber(0xC0, 0xC0, 0xC0);
constexpr ColourNumber Black = colourNumber(0, 0, 0);
constexpr ColourNumber Blue = colourNumber(0, 0, 255);
constexpr ColourNumber ImageColour = 4080;

QuickViewPage layOut(const QString& text, QSize panel = Panel)
{
    return layOutQuickView(text, panel, measureRun);
}

// A plain label of the default style at a place.
PlacedRun plain(int label, const QString& text, int left, int top)
{
    // Fields not set here keep their defaults, so a test that expects another alignment has to set
    // it afterwards.
    PlacedRun run;
    run.label = label;
    run.text = text;
    run.colour = Black;
    run.left = left;
    run.top = top;
    return run;
}

PlacedRun styled(PlacedRun run, RunKind kind, ColourNumber colour)
{
    run.kind = kind;
    run.colour = colour;
    return run;
}

QStringList textsOf(const QuickViewPage& page)
{
    QStringList texts;
    for (const PlacedRun& run : page.labels)
        texts << run.text;
    return texts;
}

TEST(QuickViewColours, AreReadFromQuotedCodesUpToTheEndOfTheBodyTag)
{
    struct Case
    {
        const char* page;
        QuickViewColours colours;
    };
    // Grey, Black and Blue are the results when the page sets nothing. An unquoted code is
    // ignored, VLINK and ALINK are not mistaken for LINK, and the first of two BGCOLORs wins. The
    // short code #F0 gives red 240 with green and blue 0. A TEXT in a tag ahead of BODY still
    // counts, while one in a tag behind the body tag does not.
    const Case cases[] = {
        {R"(<BODY BGCOLOR="#FFFFFF" TEXT="#000080">)", {colourNumber(255, 255, 255), colourNumber(0, 0, 0x80), Blue}},
        {R"(<BODY BGCOLOR=#FFFFFF>)", {Grey, Black, Blue}},
        {R"(<body vlink="#ff0000" alink="#00FF00" link="#008000">)", {Grey, Black, colourNumber(0, 0x80, 0)}},
        {R"(<BODY VLINK="#FF0000">)", {Grey, Black, Blue}},
        {R"(<BODY><TABLE BGCOLOR="#FFFFFF">)", {Grey, Black, Blue}},
        {R"(<BODY BGCOLOR="#FFFFFF" BGCOLOR="#000000">)", {colourNumber(255, 255, 255), Black, Blue}},
        {R"(<BODY TEXT="#F0">)", {Grey, colourNumber(240, 0, 0), Blue}},
        {R"(<HEAD><META TEXT="#FF0000"></HEAD><BODY>)", {Grey, colourNumber(255, 0, 0), Blue}},
    };
    for (const Case& c : cases) {
        const QString page = QString::fromLatin1(c.page);
        EXPECT_EQ(findPageColours(page), c.colours) << c.page;
    }
}

TEST(QuickViewLayout, ALinkStandsOnALineOfItsOwnInTheLinkColour)
{
    // The source has no break around the link, yet each of the three runs gets its own line: 1,
    // then 1 + 215 = 216, then 431.
    const QuickViewPage page = layOut(QStringLiteral("<BODY LINK=\"#800000\">Before<A HREF=\"x.htm\">Next</A>After<BR>"));
    const std::vector<PlacedRun> expected{
        plain(0, QStringLiteral("Before"), 45, 1),
        styled(plain(1, QStringLiteral("Next"), 45, 216), RunKind::Link, colourNumber(0x80, 0, 0)),
        plain(2, QStringLiteral("After"), 45, 431),
    };
    EXPECT_EQ(page.labels, expected);
    // LINK alone was given, so the background stays at its default.
    EXPECT_EQ(page.colours.background, Grey);
}

TEST(QuickViewLayout, AnImageIsAPlaceholderOnALineOfItsOwn)
{
    // The label shows a fixed text in place of the picture; the file name from SRC does not
    // appear.
    const QuickViewPage page = layOut(QStringLiteral("<P>x<IMG SRC=\"a.gif\">y<P>"));
    const std::vector<PlacedRun> expected{
        plain(0, QStringLiteral("x"), 45, 1),
        styled(plain(1, QStringLiteral("!IMGAGE!"), 45, 216), RunKind::Image, ImageColour),
        plain(2, QStringLiteral("y"), 45, 431),
    };
    EXPECT_EQ(page.labels, expected);
}

TEST(QuickViewLayout, AnAlignmentAttributeHoldsForTheNextRunAndCenterUntilItsEnd)
{
    const QuickViewPage page = layOut(QStringLiteral(
        "<P ALIGN=CENTER>Title<P>Next<BR><P ALIGN=RIGHT>Right<P><CENTER>a<BR>bb</CENTER>c<BR>"));
    // Title is five characters, so 500 wide, and centred in 9000 it starts at 4250. Next is back
    // at 45 because ALIGN covered one run. Right ends 45 short of the panel's edge, at 9000 - 500
    // - 45 = 8455. CENTER covers both a and bb, across the line break between them.
    std::vector<PlacedRun> expected{
        plain(0, QStringLiteral("Title"), (9000 - 500) / 2, 1),
        plain(1, QStringLiteral("Next"), 45, 216),
        plain(2, QStringLiteral("Right"), 9000 - 500 - 45, 431),
        plain(3, QStringLiteral("a"), (9000 - 100) / 2, 646),
        plain(4, QStringLiteral("bb"), (9000 - 200) / 2, 861),
        plain(5, QStringLiteral("c"), 45, 861), // no line break after </CENTER>: c overlaps bb's line
    };
    for (int centred : {0, 3, 4})
        expected.at(centred).alignment = RunAlignment::Centre;
    expected.at(2).alignment = RunAlignment::Right;
    EXPECT_EQ(page.labels, expected);
}

TEST(QuickViewLayout, HeadingsSizeAndBoldAndItalicStyleTheFollowingRuns)
{
    const QuickViewPage page = layOut(QStringLiteral("<H1>Big</H1><H6>Small</H6><B><I>bi</I></B>x<BR><h3>low</h3>"));
    // Stops the test on a wrong count, as style() reads the labels by index.
    ASSERT_EQ(page.labels.size(), 5u);
    // The top is included to show which runs share a line; the other three are what the heading
    // and style tags change.
    const auto style = [&page](int label) {
        const PlacedRun& run = page.labels.at(label);
        return std::tuple(run.pointSize, run.bold, run.italic, run.top);
    };
    // A heading sets the size without making the text bold, and its end tag starts a new line
    // although there is no BR. Body text after it returns to size 10.
    EXPECT_EQ(style(0), std::tuple(13, false, false, 1));
    EXPECT_EQ(style(1), std::tuple(8, false, false, 216));
    EXPECT_EQ(style(2), std::tuple(10, true, true, 431));
    EXPECT_EQ(style(3), std::tuple(10, false, false, 431)); // runs without a break between them overlap
    EXPECT_EQ(style(4), std::tuple(11, false, false, 646));
}

TEST(QuickViewLayout, TheTitleIsTheTextAfterTheTitleTag)
{
    struct Case
    {
        const char* page;
        const char* title;
        QStringList labels;
    };
    // The closing tag ends the title, and title text does not show up among the labels. An empty
    // title leaves the run behind it as an ordinary label.
    const Case cases[] = {
        {"<HTML><HEAD><TITLE>My Page</TITLE></HEAD><BODY>Hi<BR></BODY>", "My Page", {QStringLiteral("Hi")}},
        {"<title>lower</title>", "lower", {}},
        {"<TITLE></TITLE>x<BR>", "", {QStringLiteral("x")}},
    };
    for (const Case& c : cases) {
        const QuickViewPage page = layOut(QString::fromLatin1(c.page));
        EXPECT_EQ(page.title, QString::fromLatin1(c.title)) << c.page;
        EXPECT_EQ(textsOf(page), c.labels) << c.page;
    }
}

TEST(QuickViewLayout, ARunIsPlacedOnlyWhenATagFollowsIt)
{
    struct Case
    {
        const char* page;
        QStringList labels;
    };
    // The tag behind a run is what places it, so text after the last tag is dropped. Spaces at
    // both ends are cut while those inside stay, and a run of spaces alone gives no label.
    const Case cases[] = {
        {"no tags at all", {}},
        {"<P>shown<BR>not shown", {QStringLiteral("shown")}},
        {"<P>  a  b  <BR>", {QStringLiteral("a  b")}},
        {"<P>   <BR>x<BR>", {QStringLiteral("x")}},
        {"<ADDRESS>me</ADDRESS>", {QStringLiteral("me")}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(textsOf(layOut(QString::fromLatin1(c.page))), c.labels) << c.page;
    // A blank run takes no label number, and <A also starts a link at <ADDRESS>.
    EXPECT_EQ(layOut(QStringLiteral("<P>   <BR>x<BR>")).labels.front().label, 0);
    EXPECT_EQ(layOut(QStringLiteral("<ADDRESS>me</ADDRESS>")).labels.front().kind, RunKind::Link);
}

TEST(QuickViewLayout, ALineEndInARunMakesItsLabelTallerAndThePageGoesOnBelowIt)
{
    const QuickViewPage page = layOut(QStringLiteral("<P>one\r\ntwo<BR>after<BR>"));
    ASSERT_EQ(page.labels.size(), 2u);
    EXPECT_EQ(page.labels.at(0).text, QStringLiteral("one\r\ntwo"));
    // The label is two lines high, so the step down is 2 * 200 plus a gap of 15. The gap is added
    // once per label, not once per text line.
    EXPECT_EQ(page.labels.at(1).top, 1 + 400 + 15);
}

TEST(QuickViewLayout, StopsAtTheFirstLineBreakBelowThePanel)
{
    QString text = QStringLiteral("<P>");
    for (int line = 0; line < 10; ++line)
        text += QStringLiteral("line%1<BR>").arg(line);
    // The title stands behind the text, so finding it empty shows that reading stopped, not just
    // that no more labels were made.
    const QuickViewPage page = layOut(text + QStringLiteral("<TITLE>late</TITLE>"), QSize(9000, 1000));
    // Lines at 1, 216, 431, 646 and 861; the break after the fifth reaches 1076.
    EXPECT_EQ(textsOf(page), (QStringList{QStringLiteral("line0"), QStringLiteral("line1"), QStringLiteral("line2"),
                                          QStringLiteral("line3"), QStringLiteral("line4")}));
    EXPECT_TRUE(page.title.isEmpty());
}

TEST(QuickViewLayout, RunsBeyondTheLastLabelReuseIt)
{
    QString text = QStringLiteral("<P>");
    for (int run = 0; run < 103; ++run)
        text += QStringLiteral("r%1<BR>").arg(run);
    // The 103 lines reach down to 1 + 103 * 215 = 22146, well inside this panel, so its height
    // cannot cut the list short.
    const QuickViewPage page = layOut(text, QSize(9000, 100000));
    ASSERT_EQ(page.labels.size(), std::size_t(LastQuickViewLabel + 1));
    EXPECT_EQ(page.labels.at(99).text, QStringLiteral("r99"));
    // Runs r100, r101 and r102 share the last label and the latest text wins. The position still
    // moves on for each run, which puts r102 at 1 + 102 * 215 = 21931.
    EXPECT_EQ(page.labels.at(100).text, QStringLiteral("r102"));
    EXPECT_EQ(page.labels.at(100).label, LastQuickViewLabel);
    EXPECT_EQ(page.labels.at(100).top, 1 + 102 * 215);
}

} // namespace
