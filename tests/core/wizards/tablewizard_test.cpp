/*
 * Checks how the table wizard's fields turn into HTML and into the size of its on-screen grid. The
 * fields are texts as typed, so much of the work is in reading numbers: fractions, words, negative
 * and huge counts each have a fixed result. BuildTable is compared as a whole string, line ends
 * included. The helpers for clamping and for the grid are tested on their own, with results that
 * must agree with the limits BuildTable keeps.
 */
#include "core/wizards/tablewizard.h"

#include <gtest/gtest.h>

using namespace qhtml;

namespace {

// Two rows of two cells, A B over C D, with a border of 1.
TableFields twoByTwo()
{
    TableFields fields;
    fields.borderWidth = QStringLiteral("1");
    fields.rows = QStringLiteral("2");
    fields.columns = QStringLiteral("2");
    fields.cells = {{QStringLiteral("A"), QStringLiteral("B")}, {QStringLiteral("C"), QStringLiteral("D")}};
    return fields;
}

TEST(BuildTable, BuildsTheTableExactly)
{
    struct Case
    {
        const char* what;
        // Changes a fresh twoByTwo() in place, so a case lists just what differs from the plain
        // table; the empty case resets the fields altogether.
        std::function<void(TableFields&)> fill;
        QString table;
    };
    const Case cases[] = {
        {"nothing filled in", [](TableFields& f) { f = {}; }, "<TABLE>\r\n</TABLE>\r\n"},
        {"one heading row", [](TableFields& f) { f.headingRows = QStringLiteral("1"); },
         "<TABLE BORDER=1>\r\n<TR><TH>A</TH><TH>B</TH></TR>\r\n<TR><TD>C</TD><TD>D</TD></TR>\r\n</TABLE>\r\n"},
        {"one heading column", [](TableFields& f) { f.headingColumns = QStringLiteral("1"); },
         "<TABLE BORDER=1>\r\n<TR><TH>A</TH><TD>B</TD></TR>\r\n<TR><TH>C</TH><TD>D</TD></TR>\r\n</TABLE>\r\n"},
        {"no headings", [](TableFields&) {},
         "<TABLE BORDER=1>\r\n<TR><TD>A</TD><TD>B</TD></TR>\r\n<TR><TD>C</TD><TD>D</TD></TR>\r\n</TABLE>\r\n"},
        {"a caption",
         [](TableFields& f) {
             // With no row count the cells are left out even though they still hold text, and the
             // caption stands alone.
             f.rows.clear();
             f.caption = QStringLiteral("Prices");
         },
         "<TABLE BORDER=1>\r\n<CAPTION ALIGN=TOP>Prices</CAPTION>\r\n</TABLE>\r\n"},
        {"texts go out as typed",
         [](TableFields& f) {
             // The border goes out with its spaces and the cell text isn't escaped, so markup
             // typed into a cell stays markup. "1 row" still counts as 1, since reading stops
             // after the leading number.
             f.borderWidth = QStringLiteral(" thick ");
             f.cells[0][0] = QStringLiteral(" <b>&amp; ");
             f.rows = QStringLiteral("1 row");
             f.columns = QStringLiteral("1");
         },
         "<TABLE BORDER= thick >\r\n<TR><TD> <b>&amp; </TD></TR>\r\n</TABLE>\r\n"},
        {"rows not a number", [](TableFields& f) { f.rows = QStringLiteral("two"); }, "<TABLE BORDER=1>\r\n</TABLE>\r\n"},
        {"negative columns give empty rows", [](TableFields& f) { f.columns = QStringLiteral("-2"); },
         "<TABLE BORDER=1>\r\n<TR></TR>\r\n<TR></TR>\r\n</TABLE>\r\n"},
        {"rows 2.5 count 2",
         [](TableFields& f) {
             // Counts with a half go to the even neighbour, so 2.5 gives 2 while 3.5 in the next
             // case gives 4.
             f.rows = QStringLiteral("2.5");
             f.columns = QStringLiteral("1");
         },
         "<TABLE BORDER=1>\r\n<TR><TD>A</TD></TR>\r\n<TR><TD>C</TD></TR>\r\n</TABLE>\r\n"},
        {"rows 3.5 count 4; cells beyond the grid are empty",
         [](TableFields& f) {
             // The table becomes 4 by 3 while cells still holds 2 by 2, so each place outside it
             // has to give an empty TD instead of being read from the list.
             f.rows = QStringLiteral("3.5");
             f.columns = QStringLiteral("3");
         },
         "<TABLE BORDER=1>\r\n<TR><TD>A</TD><TD>B</TD><TD></TD></TR>\r\n<TR><TD>C</TD><TD>D</TD><TD></TD></TR>\r\n"
         "<TR><TD></TD><TD></TD><TD></TD></TR>\r\n<TR><TD></TD><TD></TD><TD></TD></TR>\r\n</TABLE>\r\n"},
        {"heading counts read their leading number",
         [](TableFields& f) {
             // Heading counts aren't rounded the way rows are: going to the even neighbour would
             // make 1.5 into 2 and turn C and D into headings as well.
             f.headingRows = QStringLiteral("1.5");
             f.headingColumns = QStringLiteral("0");
         },
         "<TABLE BORDER=1>\r\n<TR><TH>A</TH><TH>B</TH></TR>\r\n<TR><TD>C</TD><TD>D</TD></TR>\r\n</TABLE>\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TableFields fields = twoByTwo();
        c.fill(fields);
        EXPECT_EQ(BuildTable(fields), c.table);
    }
}

TEST(BuildTable, WritesTheAttributesInTheirFixedOrder)
{
    struct Case
    {
        const char* what;
        std::function<void(TableFields&)> fill;
        QString openingTag;
    };
    const Case cases[] = {
        {"percent applies to every size",
         [](TableFields& f) {
             // One unit serves all the sizes, so the border gets a percent sign along with the
             // width.
             f.width = QStringLiteral("80");
             f.borderWidth = QStringLiteral("2");
             f.unit = SizeUnit::Percent;
         },
         "<TABLE BORDER=2% WIDTH=80%>"},
        {"a back colour in double quotes",
         [](TableFields& f) {
             f.colourCode = QStringLiteral("#C0C0C0");
             f.cellPadding = QStringLiteral("4");
         },
         "<TABLE CELLPADDING=4 BGCOLOR=\"#C0C0C0\">"},
        {"all of them",
         [](TableFields& f) {
             // The fields are set in the reverse of the order in which they are written, so the
             // order in the tag comes from BuildTable alone. The percent sign also goes on padding
             // and spacing, but not on the colour.
             f.colourCode = QStringLiteral("#000000");
             f.cellSpacing = QStringLiteral("3");
             f.cellPadding = QStringLiteral("4");
             f.height = QStringLiteral("50");
             f.width = QStringLiteral("60");
             f.borderWidth = QStringLiteral("1");
             f.unit = SizeUnit::Percent;
         },
         "<TABLE BORDER=1% WIDTH=60% HEIGHT=50% CELLPADDING=4% CELLSPACING=3% BGCOLOR=\"#000000\">"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts from empty fields, not from twoByTwo(), so there are no rows and the closing tag
        // follows directly.
        TableFields fields;
        c.fill(fields);
        EXPECT_EQ(BuildTable(fields), c.openingTag + "\r\n</TABLE>\r\n");
    }
}

TEST(BuildTable, CountsAboveTwoHundredAreTwoHundred)
{
    TableFields fields;
    fields.rows = QStringLiteral("100000");
    fields.columns = QStringLiteral("250.5");
    // Nothing has clamped the fields yet, so BuildTable must apply the limit itself: 200 rows of
    // 200 cells make 40000 empty TDs.
    const QString table = BuildTable(fields);
    EXPECT_EQ(table.count(QStringLiteral("<TR>")), MaxTableCount);
    EXPECT_EQ(table.count(QStringLiteral("<TD></TD>")), MaxTableCount * MaxTableCount);

    // Clamping rewrites the texts themselves. The table built afterwards must be the same as
    // before, or the fields shown and the result would disagree.
    clampTableCounts(fields);
    EXPECT_EQ(fields.rows, QStringLiteral("200"));
    EXPECT_EQ(fields.columns, QStringLiteral("200"));
    EXPECT_EQ(BuildTable(fields), table);

    // A count below the limit keeps the text as typed, even when it isn't a whole number.
    fields.rows = QStringLiteral("199.9");
    clampTableCounts(fields);
    EXPECT_EQ(fields.rows, QStringLiteral("199.9"));
}

TEST(TableGrid, FollowsTheBoxesOnlyWithinItsRange)
{
    struct Case
    {
        QString text;
        int most;
        std::optional<int> count;
    };
    // No value comes back for text that isn't a number or lies outside 1 to the limit, so 21 rows
    // are refused and not cut to 20. A fraction is accepted and rounded, 2.5 to 2.
    const Case cases[] = {
        {"1", MaxGridRows, 1},           {"20", MaxGridRows, 20},       {"21", MaxGridRows, std::nullopt},
        {"0", MaxGridRows, std::nullopt}, {"abc", MaxGridRows, std::nullopt}, {"2.5", MaxGridRows, 2},
        {"99", MaxGridColumns, 99},      {"100", MaxGridColumns, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(gridCount(c.text, c.most), c.count) << c.text.toStdString();
}

TEST(TableGrid, TheBorderSetsTheLineWidth)
{
    struct Case
    {
        QString border;
        int lineWidth;
    };
    // Zero, empty and negative borders give no line, a small positive one such as 0.2 still gives
    // 1, and anything wide stops at 10, as 55 shows.
    const Case cases[] = {{"", 0}, {"0", 0}, {"-3", 0}, {"0.2", 1}, {"4", 4}, {"10", 10}, {"55", 10}};
    for (const Case& c : cases)
        EXPECT_EQ(gridLineWidth(c.border), c.lineWidth) << c.border.toStdString();
}

} // namespace
