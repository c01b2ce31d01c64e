/*
 * Checks the report that the HTML checker gives for a page and a set of ticked browsers. Most
 * rules are covered by a table of small pages, each with its findings and its two counts, which
 * one parameterised test wraps in the report's fixed lines and compares whole. Further tests try
 * very long pages and a complete sample page whose findings were counted by hand. Because whole
 * reports are compared, the order of the findings matters as much as their text.
 */
#include "core/analysis/htmlchecker.h"
#include "testhome.h"
#include "namedcase.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

using qhtml::test::PrintTo;

// The first flag stands for HTML 2.0; with it alone, an unsupported tag gives one warning instead
// of one for each target.
constexpr TickedTargets OnlyHtml20{true, false, false, false, false, false};
// With no flag set no tag can warn, which leaves the bracket and quote errors to be seen alone.
constexpr TickedTargets NoTargets{};

// The report around the findings, with the two counts.
QStringList reportOf(const QStringList& findings, const char* warnings, const char* errors)
{
    // With no findings the two blank lines meet, as in the report of an empty page. The counts
    // come as text with their leading blank, " 6" for example.
    return QStringList{"-- Checking Documents HTML", " "} + findings
           + QStringList{" ", "-- Finished Checking", QString::fromLatin1(warnings) + " Warning(s)",
                         QString::fromLatin1(errors) + " Error(s)"};
}

// The table is on the third line. On the ninth, "<b" is still open when "<i" begins, which is the
// one error; <b> and <i> themselves give no warning.
TEST(CheckHtml, GivesTheEightLinesOfAPageWithATableAndAnUnclosedTag)
{
    const QString page = "<html>\r\n<body>\r\n<table border=1>\r\nA row\r\n\r\nSome text\r\n\r\n\r\n<b <i>\r\n";
    EXPECT_EQ(checkHtml(page, OnlyHtml20),
              (QStringList{"-- Checking Documents HTML", " ",
                           "* Warning ! - Line ( 3) <TABLE> Not supported by HTML 2.0",
                           "X Error ! - Repeat of `<` (No Closed End of HTML) in Line ( 9)", " ",
                           "-- Finished Checking", " 1 Warning(s)", " 1 Error(s)"}));
}

// Even with all targets ticked an empty page gives the fixed lines and two counts of zero, not an
// empty report.
TEST(CheckHtml, AnEmptyPageGivesTheFrameAndTwoZeroCounts)
{
    EXPECT_EQ(checkHtml(QString(), AllTargetsTicked),
              (QStringList{"-- Checking Documents HTML", " ", " ", "-- Finished Checking", " 0 Warning(s)",
                           " 0 Error(s)"}));
}

// One page and its expected report. The name is also the test's name, so it must be unique and
// made of letters, digits or underscores.
struct CheckCase
{
    const char* name;
    QString page;
    TickedTargets ticked;
    QStringList findings;
    const char* warnings;
    const char* errors;
};

// Carries a case to the test; it needs no state of its own because the checker takes everything as
// arguments.
class CheckHtmlCases : public ::testing::TestWithParam<CheckCase>
{
};

TEST_P(CheckHtmlCases, Report)
{
    const CheckCase& c = GetParam();
    EXPECT_EQ(checkHtml(c.page, c.ticked), reportOf(c.findings, c.warnings, c.errors));
}

// One line for each target, in the order given, which must be the checker's own order. The line
// number brings its leading blank along: " 1" gives "Line ( 1)".
QStringList warnings(const char* line, const char* tag, std::initializer_list<const char*> targets)
{
    QStringList lines;
    for (const char* target : targets)
        lines << QStringLiteral("* Warning ! - Line (%1) %2 Not supported by %3").arg(line, tag, target);
    return lines;
}

const QString Html20 = "HTML 2.0";
// The same error stands for several faults: a second "<", a tag inside a comment and a missing ">"
// before the next tag.
const QString RepeatInLine1 = "X Error ! - Repeat of `<` (No Closed End of HTML) in Line ( 1)";
// The line is the one where the tag starts, not where the quote stands or the text ends.
const QString OpenQuoteInLine1 = "X Error ! - Quote `\"` left open (No Closed End of Value) in Line ( 1)";

// In "<TD <B>" the second "<" is reported at once, but the tag still starts at the first, so the
// ">" ends a TD and its warning follows the error. In "<<B>" the text after the first bracket
// begins with another bracket and matches no name. A quote counts only after "=", so the "<" in <P
// "<B>"> is still an error. The long s in the first bgſound turns into a plain S under Unicode
// upper-casing; folding ASCII letters alone keeps that tag unknown, so one warning is expected and
// not two.
INSTANTIATE_TEST_SUITE_P(
    Pages, CheckHtmlCases,
    ::testing::Values(
        CheckCase{"EachCellWarnsOncePerTargetWithoutIt", "<TD><TD>", AllTargetsTicked,
                  warnings(" 1", "<TD>", {"HTML 2.0", "Netscape 1.1", "Internet Explorer 2.0"})
                      + warnings(" 1", "<TD>", {"HTML 2.0", "Netscape 1.1", "Internet Explorer 2.0"}),
                  " 6", " 0"},
        CheckCase{"ASecondOpeningIsAnErrorAndTheTagMatchesNothing", "<<B>", AllTargetsTicked, {RepeatInLine1}, " 0", " 1"},
        CheckCase{"ATagInsideACommentIsAnError", "<!-- <B> -->", AllTargetsTicked, {RepeatInLine1}, " 0", " 1"},
        CheckCase{"LowerCaseIsFoundAndShownInUpperCase", "<marquee>", AllTargetsTicked,
                  warnings(" 1", "<MARQUEE>", {"HTML 2.0", "Netscape 1.1", "Netscape 2.0", "Netscape 3"}), " 4", " 0"},
        CheckCase{"AFrameSetIsNoFrame", "<FRAMESET COLS=\"50%,50%\">", AllTargetsTicked, {}, " 0", " 0"},
        CheckCase{"AFrameWithAttributesIsShownBare", "<FRAME SRC=a.htm>", AllTargetsTicked,
                  warnings(" 1", "<FRAME>", {"HTML 2.0", "Netscape 1.1", "Netscape 2.0", "Internet Explorer 2.0"}),
                  " 4", " 0"},
        CheckCase{"AColumnGroupIsNoColumn", "<COLGROUP>", AllTargetsTicked,
                  warnings(" 1", "<COLGROUP>",
                           {"HTML 2.0", "Netscape 1.1", "Netscape 2.0", "Internet Explorer 2.0", "Netscape 3"}),
                  " 5", " 0"},
        CheckCase{"OnlyAsciiLettersFoldIntoTagNames", "<bgſound><bgsound>", OnlyHtml20,
                  warnings(" 1", "<BGSOUND>", {"HTML 2.0"}), " 1", " 0"},
        CheckCase{"ALongerNameIsNoTableTag", "<TABLEX><TDX><TRACK>", AllTargetsTicked, {}, " 0", " 0"},
        CheckCase{"EndTagsWarnToo", "<table>x</table>", OnlyHtml20,
                  warnings(" 1", "<TABLE>", {"HTML 2.0"}) + warnings(" 1", "</TABLE>", {"HTML 2.0"}), " 2", " 0"},
        CheckCase{"TheBannerIsKnownToTheNewerBrowsers", "<BANNER>Club</BANNER>", AllTargetsTicked,
                  warnings(" 1", "<BANNER>", {"HTML 2.0", "Netscape 1.1", "Netscape 2.0"})
                      + warnings(" 1", "</BANNER>", {"HTML 2.0", "Netscape 1.1", "Netscape 2.0"}),
                  " 6", " 0"},
        CheckCase{"WithNoTargetTickedOnlyErrorsAreReported", "<TD><B <I>", NoTargets, {RepeatInLine1}, " 0", " 1"},
        CheckCase{"ANameEndedByALineBreakOrTabIsNotRecognised", "<TD\r\n><TR\t>", AllTargetsTicked, {}, " 0", " 0"},
        CheckCase{"AWarningHasTheLineOfTheClosingBracket", "<TABLE \r\nBORDER=1\r\n>", OnlyHtml20,
                  warnings(" 3", "<TABLE>", {"HTML 2.0"}), " 1", " 0"},
        CheckCase{"ATagNeverClosedAndAStrayBracketGiveNothing", "a > b <TD", AllTargetsTicked, {}, " 0", " 0"},
        CheckCase{"WithoutLineBreaksEverythingIsOnLineOne", "<TD> text <TR> <<", OnlyHtml20,
                  warnings(" 1", "<TD>", {"HTML 2.0"}) + warnings(" 1", "<TR>", {"HTML 2.0"}) + QStringList{RepeatInLine1},
                  " 2", " 1"},
        CheckCase{"TheOpenTagKeepsItsFirstBracket", "<TD <B>", OnlyHtml20,
                  QStringList{RepeatInLine1} + warnings(" 1", "<TD>", {"HTML 2.0"}), " 1", " 1"},
        // Quoted values are passed over whole: a "<" or ">" in them is part of the value.
        CheckCase{"ABracketInAQuotedValueIsNoError", "<IMG ALT=\"<- back\" SRC=left.gif><A TITLE='<b>'>", AllTargetsTicked,
                  {}, " 0", " 0"},
        CheckCase{"AnXmlDeclarationEndsAfterItsLastValue", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>", AllTargetsTicked,
                  {}, " 0", " 0"},
        CheckCase{"ACloseBracketInAQuotedValueEndsNoTag", "<B TITLE=\"a>b\" <I>", AllTargetsTicked, {RepeatInLine1},
                  " 0", " 1"},
        // A quote left open swallows the text up to the next quote; it is reported on its tag's line,
        // and the tag is taken to end at its first ">".
        CheckCase{"AQuoteLeftOpenIsAnErrorOnItsTagsLine", "<A\r\nHREF=\"page.htm>Go</A>\r\n<TD CLASS=\"x\">", OnlyHtml20,
                  QStringList{OpenQuoteInLine1} + warnings(" 3", "<TD>", {"HTML 2.0"}), " 1", " 1"},
        CheckCase{"AQuoteLeftOpenAtTheEndIsAnError", "<A HREF=\"x", AllTargetsTicked, {OpenQuoteInLine1}, " 0", " 1"},
        CheckCase{"AQuoteClosedBeforeAMissingBracketIsARepeat", "<A HREF=\"x\"<I>", AllTargetsTicked, {RepeatInLine1},
                  " 0", " 1"},
        CheckCase{"AQuoteOutsideAValueIsNoQuote", "<P \"<B>\">", AllTargetsTicked, {RepeatInLine1}, " 0", " 1"},
        // A script or style sheet is code, not markup; its lines count.
        CheckCase{"TheContentOfAScriptIsPassedOver", "<script>\r\nif (a<b && c>d) x = '<p>\r\n</Script>\r\n<TD>", OnlyHtml20,
                  warnings(" 4", "<TD>", {"HTML 2.0"}), " 1", " 0"},
        CheckCase{"AStyleSheetNeverEndedRunsToTheEnd", "<STYLE type=text/css>p<b {}", AllTargetsTicked, {}, " 0", " 0"}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

// A page longer than 16-bit counters reach: lines, warnings and errors count on.
TEST(CheckHtml, CountsGoOnPastSixteenBits)
{
    const QString lines = QString("\r\n").repeated(40000) + "<TD>";
    EXPECT_EQ(checkHtml(lines, OnlyHtml20).at(2), "* Warning ! - Line ( 40001) <TD> Not supported by HTML 2.0");

    // Each cell warns once for the single target. The warning count is the last line but one of
    // the report.
    const QStringList cells = checkHtml(QString("<TD>").repeated(33000), OnlyHtml20);
    EXPECT_EQ(cells.at(cells.size() - 2), " 33000 Warning(s)");

    // The first "<" opens a tag and each of the others repeats it, so 40000 brackets give 39999
    // errors. Not one is closed, so there is no tag to warn about.
    const QStringList openings = checkHtml(QString(40000, u'<'), NoTargets);
    EXPECT_EQ(openings.last(), " 39999 Error(s)");
}

// The walking club's page: two framed frames, three tables (one of them with column groups, head,
// body and foot), a form, comments, a marquee, a banner and a background sound; three tags
// without their ">" (in a comment, before a nested tag and in the form). Checked by hand.
class WalkingClubPage : public ::testing::Test
{
protected:
    // Latin-1 turns each byte into one character, so no byte of the file can fail to decode.
    const QString page = QString::fromLatin1(TestHome::read(testData("walking-club.htm")));
};

TEST_F(WalkingClubPage, AgainstTheNewestBrowsersOnlyNetscapeLacksTheNewerTags)
{
    // The last two targets are ticked. The findings name Netscape 3 alone, so the other one
    // supports every tag on the page.
    const TickedTargets newest{false, false, false, false, true, true};
    QStringList findings;
    // Lines and tags in page order. End tags have entries of their own, and a line may come twice,
    // as 17 does for the marquee.
    const std::pair<const char*, const char*> unsupported[] = {
        {" 8", "<BGSOUND>"},  {" 17", "<MARQUEE>"}, {" 17", "</MARQUEE>"}, {" 51", "<COLGROUP>"}, {" 52", "<COL>"},
        {" 53", "<COL>"},     {" 54", "<COL>"},     {" 55", "<COL>"},      {" 56", "</COLGROUP>"}, {" 57", "<THEAD>"},
        {" 61", "</THEAD>"},  {" 62", "<TBODY>"},   {" 100", "</TBODY>"},  {" 101", "<TFOOT>"},  {" 105", "</TFOOT>"},
    };
    for (const auto& [line, tag] : unsupported)
        findings << warnings(line, tag, {"Netscape 3"});
    // The unclosed tags can be added after all the warnings because their lines, from 144 on, come
    // after the last warning's, 105.
    for (const char* line : {" 144", " 181", " 228"})
        findings << QStringLiteral("X Error ! - Repeat of `<` (No Closed End of HTML) in Line (%1)").arg(line);
    // The 15 warnings are the 15 entries above, each for one target.
    EXPECT_EQ(checkHtml(page, newest), reportOf(findings, " 15", " 3"));
}

// 173 table, row and cell tags (the "</TD>" after the unclosed INPUT is part of that tag) warn for
// three targets each, the column tags for five, marquee, sound and frames for four, the banner
// for three.
TEST_F(WalkingClubPage, AgainstEveryTargetCountsEachNewerTag)
{
    // The total adds up as 173 x 3 = 519 for the table tags, 12 x 5 = 60 for the column, head,
    // body and foot tags, 3 x 4 = 12 for marquee and sound, 2 x 4 = 8 for the frames and 2 x 3 = 6
    // for the banner: 605. The errors do not depend on the targets and stay at 3.
    const QStringList report = checkHtml(page, AllTargetsTicked);
    EXPECT_EQ(report.mid(report.size() - 2), (QStringList{" 605 Warning(s)", " 3 Error(s)"}));
    // Two lines open the report and four close it: a blank one, the finishing line and the two
    // counts. The size shows that the counts agree with the lines really listed.
    EXPECT_EQ(report.size(), 2 + 605 + 3 + 4);
}

} // namespace
