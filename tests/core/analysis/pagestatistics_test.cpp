/*
 * Checks what pageStatistics makes of a page's text and path, and how pageStatsPrintout lays the
 * result out for paper. The report comes back as one string, which reportLines cuts into 29 lines:
 * five on file and size, four yes-or-no flags and twenty counts. countLines builds the last 24
 * from bare values, so a test states numbers and not layout. Two tables of cases pin single report
 * lines and the lists of tags, links and images. The remaining tests take a whole page, a huge one
 * or the printed form.
 */
#include "core/analysis/pagestatistics.h"
#include "core/base/text/lineends.h"
#include "testhome.h"
#include "namedcase.h"

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

using qhtml::test::PrintTo;

// The last line end is cut off before the split; otherwise the list would end in an empty string
// and be one entry too long for a comparison of whole reports. The cut takes off a fixed number of
// characters, so the check before it tells when they were not a line end. A failed check does not
// stop the function, and the lines are still returned.
QStringList reportLines(const PageStatistics& statistics)
{
    EXPECT_TRUE(statistics.report.endsWith(LineEnd));
    return statistics.report.chopped(LineEnd.size()).split(LineEnd);
}

// The report's lines after the file, folder and size: flags and counts.
QStringList countLines(std::initializer_list<const char*> flags, std::initializer_list<int> counts)
{
    // Labels and values pair up by position alone, in the order of the report. The flag labels end
    // in a blank already, while the count labels get theirs in the second loop.
    const char* const flagLabels[] = {"     Header? __ <HEAD>    __ ", "       HTML? __ <HTML>    __ ",
                                      "       Body? __ <BODY>    __ ", "    Address? __ <ADDRESS> __ "};
    const char* const countLabels[] = {
        "  Total Tags __ <>        __", " Paired Tags __ </>       __", "       Links __ <A>       __",
        "      Images __ <IMG>     __", "    Comments __ <!>       __", " Line Breaks __ <BR>      __",
        "  Paragraphs __ <P>       __", "      Rulers __ <HR>      __", "   Heading 1 __ <H1>      __",
        "   Heading 2 __ <H2>      __", "   Heading 3 __ <H3>      __", "   Heading 4 __ <H4>      __",
        "   Heading 5 __ <H5>      __", "   Heading 6 __ <H6>      __", "  Colour use __ COLOR     __",
        "      Tables __ <TABLE>   __", "    Font use __ <FONT>    __", "        Bold __ <B>       __",
        "     Italics __ <I>       __", "       Links __ <HREF>    __"};
    QStringList lines;
    // One pointer walks the labels without a bound, so a caller passes at most four flags and
    // twenty counts. With fewer, the lines simply stop early.
    const char* const* label = flagLabels;
    for (const char* flag : flags)
        lines << QString::fromLatin1(*label++) + QString::fromLatin1(flag);
    label = countLabels;
    for (int count : counts)
        lines << QString::fromLatin1(*label++) + u' ' + QString::number(count);
    return lines;
}

// Six line ends and none after the last line give 6 CRs, and 274 - 6 leaves 268. The page holds
// near misses as well: PRE beside P, an empty HREF, and an HREF and an image source without
// quotes.
const QString SmallPage = "<HTML>\r\n"
                          "<HEAD><TITLE>Ann</TITLE></HEAD>\r\n"
                          "<BODY BGCOLOR=#FFFFFF TEXT=#000000>\r\n"
                          "<H1>Hi</H1><P ALIGN=CENTER>x<PRE>y</PRE>\r\n"
                          "<A HREF=\"a.htm\">a</A> <A HREF=\"\">e</A> <a href=page.htm>p</a>\r\n"
                          "<IMG SRC=\"Pics/One.gif\"><IMG SRC=two.gif><B>b</B><I>i</I><BR><HR><!-- c -->\r\n"
                          "</BODY></HTML>";

TEST(PageStatistics, ReportsTheSizesCountsAndListsOfAPage)
{
    // The text is passed in and the path only names it; the test creates no file there. The part
    // up to the last slash is printed as the folder, the rest as the file name.
    const PageStatistics statistics = pageStatistics(SmallPage, "/home/ann/web/page.htm");
    EXPECT_EQ(reportLines(statistics),
              QStringList({"    Filename _______________ page.htm", "      Folder _______________ /home/ann/web/",
                           "        Size _______________ 274 bytes ", "        CR`s __ CR        __ 6",
                           " Size - CR`s __ -CR       __ 268 bytes"})
                  + countLines({"YES", "YES", "YES", "NO"},
                               {28, 11, 3, 2, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 1, 0, 0, 1, 1, 3}));
    // Both IMG tags are counted, but a source without quotes does not get into the list, so
    // two.gif is absent.
    EXPECT_EQ(statistics.images.toStringList(), QStringList{"\"Pics/One.gif\""});
    // Three HREFs are counted and two listed. The empty one is left out, and the one without
    // quotes runs up to and including the bracket that ends its tag.
    EXPECT_EQ(statistics.links.toStringList(), (QStringList{"\"a.htm\"", "page.htm>"}));
    const QStringList tags = statistics.tags.toStringList();
    // ASSERT, because the fixed positions below would reach past the end of a shorter list.
    ASSERT_EQ(tags.size(), 28);
    EXPECT_EQ(tags.mid(0, 4), (QStringList{"<HTML>", "<HEAD>", "<TITLE>", "</TITLE>"}));
    // Tags are listed in capitals, attributes and values too, while links and images keep the case
    // of the page. Positions count from 0 and include end tags, so 13 is the second of the three A
    // tags.
    EXPECT_EQ(tags.at(13), "<A HREF=\"\">");
    EXPECT_EQ(tags.at(15), "<A HREF=PAGE.HTM>");
    EXPECT_EQ(tags.last(), "</HTML>");
}

TEST(PageStatistics, AnEmptyUnsavedPageHasZerosNoFlagsAndEmptyLists)
{
    // A name without a folder is reported as not saved. A null text must still give all 29 lines,
    // with zeros in them.
    const PageStatistics statistics = pageStatistics(QString(), "Untitled.htm");
    EXPECT_EQ(reportLines(statistics),
              QStringList({"    Filename _______________ Untitled.htm", "      Folder _______________ Not Saved!",
                           "        Size _______________ 0 bytes ", "        CR`s __ CR        __ 0",
                           " Size - CR`s __ -CR       __ 0 bytes"})
                  + countLines({"NO", "NO", "NO", "NO"}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(statistics.tags.isEmpty());
    EXPECT_TRUE(statistics.links.isEmpty());
    EXPECT_TRUE(statistics.images.isEmpty());
}

// One line of the report for one page. Comparing a single line keeps a case about one rule from
// failing when some other line changes.
struct LineCase
{
    // Becomes part of the test's name through the lambda at the end of the suite, so gtest needs
    // it to be unique there and made of letters and digits.
    const char* name;
    QString page;
    int line; // counted from 1
    QString text;
};

class ReportLine : public ::testing::TestWithParam<LineCase>
{
};

TEST_P(ReportLine, Reads)
{
    const LineCase& c = GetParam();
    EXPECT_EQ(reportLines(pageStatistics(c.page, "/w/p.htm")).at(c.line - 1), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, ReportLine,
    ::testing::Values(
        LineCase{"UnderAKilobyteHasNoSizeNote", QString(1023, u'x'), 3, "        Size _______________ 1023 bytes "},
        LineCase{"AKilobyteHasOne", QString(1024, u'x'), 3, "        Size _______________ 1024 bytes ( 1 Kb )"},
        LineCase{"KilobytesAreWhole", QString(5 * 1024 + 1023, u'x'), 3, "        Size _______________ 6143 bytes ( 5 Kb )"},
        LineCase{"AParagraphWithAttributesCounts", "<P ALIGN=CENTER><p>", 16, "  Paragraphs __ <P>       __ 2"},
        LineCase{"PreformattedIsNoParagraph", "<PRE><PARAM>", 16, "  Paragraphs __ <P>       __ 0"},
        LineCase{"AHeaderSetsTheHeadFlag", "<HEADER>", 6, "     Header? __ <HEAD>    __ YES"},
        LineCase{"ABackgroundColourIsAColourUse", "<BODY BGCOLOR=#FFFFFF TEXT=#000000>", 24, "  Colour use __ COLOR     __ 1"},
        LineCase{"AColourOutsideTagsCountsToo", "<FONT COLOR=red>COLOR= is red", 24, "  Colour use __ COLOR     __ 2"},
        LineCase{"ABodyWithColoursSetsTheBodyFlag", "<BODY BGCOLOR=#FFFFFF TEXT=#000000>", 8, "       Body? __ <BODY>    __ YES"},
        LineCase{"WithoutLineBreaksNoCarriageReturns", "<P>one line", 4, "        CR`s __ CR        __ 0"},
        LineCase{"WithoutLineBreaksTheWholeLength", "<P>one line", 5, " Size - CR`s __ -CR       __ 11 bytes"},
        LineCase{"BoldAndItalicNeedTheirNameAlone", "<B><B CLASS=x><BIG><BR><I><I ID=y><IMG><INS>", 27,
                 "        Bold __ <B>       __ 2"},
        LineCase{"ItalicsLikewise", "<B><B CLASS=x><BIG><BR><I><I ID=y><IMG><INS>", 28, "     Italics __ <I>       __ 2"},
        LineCase{"ALinkNeedsABlankAfterTheA", "<A HREF=x><ABBR><A\r\nHREF=y>", 12, "       Links __ <A>       __ 1"},
        LineCase{"AnEmptyLinkTargetCounts", "<A HREF=\"\">x</A><A HREF=\"b.htm\">", 29, "       Links __ <HREF>    __ 2"},
        LineCase{"ADoctypeIsAComment", "<!DOCTYPE HTML><!-- c -->", 14, "    Comments __ <!>       __ 2"},
        LineCase{"EveryEndTagIsPaired", "</P></TD></>", 11, " Paired Tags __ </>       __ 3"},
        LineCase{"OnlyAsciiLettersFoldIntoTagNames", "<ımg><img>", 13, "      Images __ <IMG>     __ 1"},
        LineCase{"EveryBracketIsATag", "a > b <B>", 10, "  Total Tags __ <>        __ 2"}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

// A page with the three lists it must give. Only the lists are compared, so the page goes in under
// a bare file name.
struct ListCase
{
    const char* name;
    QString page;
    QStringList tags;
    QStringList links;
    QStringList images;
};

class Lists : public ::testing::TestWithParam<ListCase>
{
};

TEST_P(Lists, Hold)
{
    const ListCase& c = GetParam();
    const PageStatistics statistics = pageStatistics(c.page, "p.htm");
    EXPECT_EQ(statistics.tags.toStringList(), c.tags);
    EXPECT_EQ(statistics.links.toStringList(), c.links);
    EXPECT_EQ(statistics.images.toStringList(), c.images);
}

// A tag runs from the last opening bracket to a closing one, or from the start of the page if none
// was opened, so a second closing bracket lists the same opening again with more text. Link
// targets may overlap: HREF=HREF=x> lists HREF=x> and then x>. An empty image source does not end
// at its own second quote but runs on to the next one, and the image after it gets no entry of its
// own. Capitals are made letter for letter, so ß stays and does not become SS.
INSTANTIATE_TEST_SUITE_P(
    Pages, Lists,
    ::testing::Values(
        ListCase{"AStrayBracketListsFromTheLastOpening", "x>y<b>z>w", {"X>", "<B>", "<B>Z>"}, {}, {}},
        ListCase{"AnUnquotedTargetKeepsItsBracket", "<a href=Page.htm>", {"<A HREF=PAGE.HTM>"}, {"Page.htm>"}, {}},
        ListCase{"AnEmptyTargetIsLeftOut", "<A HREF=\"\">", {"<A HREF=\"\">"}, {}, {}},
        ListCase{"TargetsMayRunIntoEachOther", "HREF=HREF=x>", {"HREF=HREF=X>"}, {"HREF=x>", "x>"}, {}},
        ListCase{"ATargetWithoutEndIsNotListed", "href=\"a.htm", {}, {}, {}},
        ListCase{"SourcesKeepTheirCaseAndQuotes", "<img src=\"Pics/A.gif\"><IMG SRC=b.gif>",
                 {"<IMG SRC=\"PICS/A.GIF\">", "<IMG SRC=B.GIF>"}, {}, {"\"Pics/A.gif\""}},
        ListCase{"AnEmptySourceRunsToTheNextQuote", "<IMG SRC=\"\">A<IMG SRC=\"b.gif\">",
                 {"<IMG SRC=\"\">", "<IMG SRC=\"B.GIF\">"}, {}, {"\"\">A<IMG SRC=\""}},
        ListCase{"ASourceWithoutClosingQuoteIsNotListed", "<IMG SRC=\"a.gif>", {"<IMG SRC=\"A.GIF>"}, {}, {}},
        ListCase{"CaseIsFoldedLetterForLetter", "<a href=\"Straße/Café.htm\">", {"<A HREF=\"STRAßE/CAFÉ.HTM\">"},
                 {"\"Straße/Café.htm\""}, {}}),
    [](const ::testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

// Counts go on past what 16 bits hold, and a page of brackets lists its tags without copying the
// page once per tag.
TEST(PageStatistics, CountsGoOnPastSixteenBits)
{
    const QStringList lines = reportLines(pageStatistics(QString("<B>").repeated(33000), "p.htm"));
    EXPECT_EQ(lines.at(9), "  Total Tags __ <>        __ 33000");
    EXPECT_EQ(lines.at(26), "        Bold __ <B>       __ 33000");

    // Each closing bracket makes a tag that starts at the one opening bracket, so tag n has n + 1
    // characters and the last has 30001. Copies of all of them would come to about 450 million
    // characters, so the test asks for the number of tags and one entry and does not turn the list
    // into strings.
    const PageStatistics brackets = pageStatistics(u'<' + QString(30000, u'>'), "p.htm");
    ASSERT_EQ(brackets.tags.size(), 30000);
    EXPECT_EQ(brackets.tags.at(29999).size(), 30001);
}

TEST(PageStatsPrintout, HeadsTheReportAndListsSourcesAndTargets)
{
    // The time of printing is an argument, so the expected heading does not depend on the clock.
    const PageStatistics statistics = pageStatistics(SmallPage, "/home/ann/web/page.htm");
    const QStringList lines =
        pageStatsPrintout(statistics, "/home/ann/web/page.htm", QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    const QString rule(93, u'_');
    // The date is printed month first: 5 March becomes 03-05. Single digits are filled up with a
    // zero, in the time as well.
    EXPECT_EQ(lines.mid(0, 5), (QStringList{"`Quorbel HTML` Web Page Stats Printout of :-", "( /home/ann/web/page.htm )",
                                            "on the 03-05-2024 at 14:07:09", rule, " "}));
    // After the five heading lines come the 29 report lines unchanged, which puts the lists at
    // position 34.
    EXPECT_EQ(lines.mid(5, 29), reportLines(statistics));
    EXPECT_EQ(lines.mid(34), (QStringList{rule, " ", "Graphics Used", rule, " ", "\"Pics/One.gif\"", rule, " ",
                                          "Links Used", rule, " ", "\"a.htm\"", "page.htm>", rule}));
}

TEST(PageStatsPrintout, LeavesOutEmptyLists)
{
    // This page has no source and no target. With both lists empty even the rule after the report
    // is gone, which leaves 5 + 29 lines. The 31 in the date shows which of the numbers is the
    // day.
    const PageStatistics statistics = pageStatistics("<P>x", "Untitled.htm");
    const QStringList lines = pageStatsPrintout(statistics, "Untitled.htm", QDateTime(QDate(2024, 12, 31), QTime(0, 0)));
    EXPECT_EQ(lines.at(2), "on the 12-31-2024 at 00:00:00");
    EXPECT_EQ(lines.size(), 5 + 29);
}

// The walking club's page, counted by hand.
TEST(PageStatistics, OfTheWalkingClubPage)
{
    // Latin-1 turns each byte of the file into one character, so the length of the text equals the
    // file's 7898 bytes.
    const QString page = QString::fromLatin1(TestHome::read(testData("walking-club.htm")));
    const PageStatistics statistics = pageStatistics(page, "/home/ann/web/walking-club.htm");
    EXPECT_EQ(reportLines(statistics),
              QStringList({"    Filename _______________ walking-club.htm",
                           "      Folder _______________ /home/ann/web/",
                           "        Size _______________ 7898 bytes ( 7 Kb )", "        CR`s __ CR        __ 252",
                           " Size - CR`s __ -CR       __ 7646 bytes"})
                  + countLines({"YES", "YES", "YES", "YES"},
                               {407, 171, 20, 5, 8, 4, 9, 5, 1, 6, 2, 1, 1, 1, 5, 4, 4, 13, 6, 16}));
    // Sources of other things than pictures are listed too: seven entries against five IMG tags,
    // among them a sound and two pages.
    EXPECT_EQ(statistics.images.toStringList(),
              (QStringList{"\"sounds/birdsong.wav\"", "\"menu.htm\"", "\"news.htm\"", "\"images/logo.gif\"",
                           "\"images/barbecue.jpg\"", "\"images/ridge1.jpg\"", "\"images/ridge2.jpg\""}));
    // Fifteen links stand against sixteen counted HREFs, because the count takes in targets that
    // the list leaves out, such as empty ones. A target used twice is listed twice, as #grades is.
    EXPECT_EQ(statistics.links.toStringList(),
              (QStringList{"\"#walks\"", "\"#grades\"", "\"#socials\"", "\"#join\"", "\"archive/spring.htm\"",
                           "\"walks/ridge.htm\"", "\"walks/tarns.htm\"", "walks/valley.htm>", "\"#grades\"",
                           "\"http://www.theplough.example/\"", "\"socials/barbecue.htm\"", "\"walks/way.htm\"",
                           "\"minutes.htm\"", "\"leading.htm\"", "\"mailto:secretary@hillside.example\""}));
    const QStringList tags = statistics.tags.toStringList();
    EXPECT_EQ(tags.first(), "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2 FINAL//EN\">");
    // The comment about the old bold tag: the tag inside it, then its own end from that tag on.
    EXPECT_TRUE(tags.contains("<B> TAG BELOW WAS NEVER CLOSED -->"));
}

} // namespace
