/*
 * Checks the rewrites offered for a stretch of text and the sorting of its lines. The rewrites
 * share one signature, so a single table can hold the function beside its input and result.
 * Sorting is tested in its separate steps: linesToSort splits the text or reports that there is
 * nothing to sort, and sortedText orders the lines by a given locale and joins them again. The
 * last test covers the locale used when the caller names none.
 */
#include "core/transforms/selectiontransforms.h"
#include "core/transforms/sortlines.h"
#include "core/transforms/lettereffects.h"
#include "qstringprinter.h"

#include <gtest/gtest.h>

using namespace qhtml;

namespace {

struct RewriteCase
{
    const char* name;
    // A plain function pointer, so a rewrite fits the table only if it takes the text alone and
    // returns the new one.
    QString (*rewrite)(const QString&);
    QString text;
    QString result;
};

TEST(SelectionRewrites, Cases)
{
    // A break tag goes before each line end and once more at the very end, so "a\r\n" gets two.
    // For the big first letters, a word begins at the start of the text or after a blank, which is
    // why "cd" after a line end stays small. The wave sizes run 3, 2, 1, 2 and then 3 again; a CR
    // LF pair counts as one letter and uses up one step, and so does a blank.
    const RewriteCase cases[] = {
        {"strip", withoutTags, QStringLiteral("Hello <B>big</B> world"), QStringLiteral("Hello big world")},
        {"strip keeps a lone >, drops an unclosed <", withoutTags, QStringLiteral("a > b <i"), QStringLiteral("a > b ")},
        {"strip across lines", withoutTags, QStringLiteral("<P\r\nALIGN=x>a\r\n"), QStringLiteral("a\r\n")},
        {"breaks after tags", withBreaksAfterTags, QStringLiteral("<P>One<BR>Two"), QStringLiteral("<P>\r\nOne<BR>\r\nTwo")},
        {"break tags", withBreakTagsAtLineEnds, QStringLiteral("a\r\nb"), QStringLiteral("a<BR>\r\nb<BR>")},
        {"break tags after a final line end", withBreakTagsAtLineEnds, QStringLiteral("a\r\n"), QStringLiteral("a<BR>\r\n<BR>")},
        {"break tags on one line", withBreakTagsAtLineEnds, QStringLiteral("a"), QStringLiteral("a<BR>")},
        {"slashes", withSlashes, QStringLiteral("<A HREF=\"web\\pics\\a.gif\">"), QStringLiteral("<A HREF=\"web/pics/a.gif\">")},
        {"big first letter", bigFirstLetter, QStringLiteral("hello"), QStringLiteral("<FONT SIZE=+2>h</FONT>ello")},
        {"big first letter keeps a pair whole", bigFirstLetter, QStringLiteral("\U0001F600 smile"),
         QStringLiteral("<FONT SIZE=+2>\U0001F600</FONT> smile")},
        {"all big first letters", allBigFirstLetters, QStringLiteral("my home page"),
         QStringLiteral("<FONT SIZE=+3>m</FONT>y <FONT SIZE=+3>h</FONT>ome <FONT SIZE=+3>p</FONT>age")},
        {"all big: one blank stays of two", allBigFirstLetters, QStringLiteral("a  b"),
         QStringLiteral("<FONT SIZE=+3>a</FONT> <FONT SIZE=+3>b</FONT>")},
        {"all big: leading blanks go", allBigFirstLetters, QStringLiteral("  a"), QStringLiteral("<FONT SIZE=+3>a</FONT>")},
        {"all big: a line end starts no word", allBigFirstLetters, QStringLiteral("ab\r\ncd e"),
         QStringLiteral("<FONT SIZE=+3>a</FONT>b\r\ncd <FONT SIZE=+3>e</FONT>")},
        {"wave", waveLetters, QStringLiteral("abcde"),
         QStringLiteral("<FONT SIZE=+3>a</FONT><FONT SIZE=+2>b</FONT><FONT SIZE=+1>c</FONT>"
                        "<FONT SIZE=+2>d</FONT><FONT SIZE=+3>e</FONT>")},
        {"wave takes blanks and line ends whole", waveLetters, QStringLiteral("a \r\nb"),
         QStringLiteral("<FONT SIZE=+3>a</FONT><FONT SIZE=+2> </FONT><FONT SIZE=+1>\r\n</FONT><FONT SIZE=+2>b</FONT>")},
    };
    for (const RewriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.rewrite(c.text), c.result);
    }
}

TEST(SortLines, SplitsAtCarriageReturns)
{
    struct Case
    {
        QString text;
        // No value means that the text has no line end at all, which is different from a list
        // holding one empty line.
        std::optional<QStringList> lines;
    };
    // A final line end closes the last line and adds no empty one after it, while an empty line in
    // the middle is kept.
    const Case cases[] = {
        {QStringLiteral("b\r\na"), QStringList{QStringLiteral("b"), QStringLiteral("a")}},
        {QStringLiteral("b\r\na\r\n"), QStringList{QStringLiteral("b"), QStringLiteral("a")}},
        {QStringLiteral("b\r\n\r\na"), QStringList{QStringLiteral("b"), QString(), QStringLiteral("a")}},
        {QStringLiteral("\r\n"), QStringList{QString()}},
        {QStringLiteral("one line"), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(linesToSort(c.text), c.lines);
    }
}

TEST(SortLines, OrdersIgnoringCaseStablyAndEndsEveryLine)
{
    // A fixed locale keeps the expected order independent of the machine that runs the tests.
    const QLocale english(QLocale::English);
    struct Case
    {
        QStringList lines;
        SortOrder order;
        QString sorted;
    };
    // Each line gets a line end, even the last, and an empty line sorts before all others. For b,
    // B, a the ascending order is a, b, B and the descending one B, b, a. A stable descending sort
    // would give b, B, a instead, so the reversal has to cover equal lines too.
    const Case cases[] = {
        {{QStringLiteral("b"), QStringLiteral("a")}, SortOrder::Ascending, QStringLiteral("a\r\nb\r\n")},
        {{QStringLiteral("Zeta"), QStringLiteral("alpha"), QStringLiteral("Beta")}, SortOrder::Ascending,
         QStringLiteral("alpha\r\nBeta\r\nZeta\r\n")},
        {{QStringLiteral("b"), QString(), QStringLiteral("a")}, SortOrder::Ascending, QStringLiteral("\r\na\r\nb\r\n")},
        {{QStringLiteral("b"), QString(), QStringLiteral("a")}, SortOrder::Descending, QStringLiteral("b\r\na\r\n\r\n")},
        // Lines equal but for case keep their order; descending is the exact reverse.
        {{QStringLiteral("b"), QStringLiteral("B"), QStringLiteral("a")}, SortOrder::Ascending, QStringLiteral("a\r\nb\r\nB\r\n")},
        {{QStringLiteral("b"), QStringLiteral("B"), QStringLiteral("a")}, SortOrder::Descending, QStringLiteral("B\r\nb\r\na\r\n")},
        // Accented letters stand beside their base letters.
        {{QStringLiteral("zebra"), QStringLiteral("Émile"), QStringLiteral("école"), QStringLiteral("eagle"), QStringLiteral("fig")},
         SortOrder::Ascending, QStringLiteral("eagle\r\nécole\r\nÉmile\r\nfig\r\nzebra\r\n")},
        {{QStringLiteral("Bach"), QStringLiteral("Ärger"), QStringLiteral("Apfel")}, SortOrder::Ascending,
         QStringLiteral("Apfel\r\nÄrger\r\nBach\r\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.join(u',').toStdString());
        EXPECT_EQ(sortedText(c.lines, c.order, english), c.sorted);
    }
}

// The C locale compares code points, where é (233) comes after z (122) and "zebra" would lead. The
// locale chosen by default must therefore be another one, whatever the system is set to.
TEST(SortLines, NeverSortsInCodePointOrder)
{
    EXPECT_NE(sortLocale().language(), QLocale::C);
    EXPECT_EQ(sortedLines({QStringLiteral("zebra"), QStringLiteral("école")}, SortOrder::Ascending),
              (QStringList{QStringLiteral("école"), QStringLiteral("zebra")}));
}

} // namespace
