/*
 * Checks HTML colouring at two levels: what the pane shows after ColourHtml, read back as one
 * letter per character, and the runs computed from plain text without an editor. colourRuns gives
 * adjoining runs that cover the range, while paintedRuns gives one normal run and then the others
 * on top. The editor tests also check that the selection decides how much is coloured and that
 * colouring does not count as an edit.
 */
#include "colourletters.h"
#include "core/colouring/colourruns.h"
#include "core/colouring/colourview.h"
#include "core/base/commands/markers.h"
#include "testeditor.h"

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

// The colours ColourHtml gives each character, as letters (T tag, C quoted, E error, M comment,
// N normal), for a text with the caret at its start.
QString colouredWhole(const QString& text)
{
    TestEditor t;
    t.openWindow(text);
    ColourHtml(t.editor);
    return colourLetters(t.pane(), ColourScheme::from(t.state.settings));
}

TEST(ColourView, PaintsEachCharacterInItsColour)
{
    struct Case
    {
        QString text;
        QString letters;
    };
    // An opened tag that meets another "<" is an error up to there, but one cut off by the end of
    // the text stays normal, as does a quote that is never closed. A comment ends at its first
    // ">", so "<!-- a > b -->" has 8 comment letters and 6 normal ones. CR and LF take a letter
    // each.
    const Case cases[] = {
        // The worked example.
        {QStringLiteral("<B>bold</B> <A HREF=\"x.htm\">link</A> <!-- note --> <I"),
         QStringLiteral("TTTNNNNTTTTNTTTTTTTTCCCCCCCTNNNNTTTTNMMMMMMMMMMMMMNNN")},
        {QStringLiteral("<A <B>"), QStringLiteral("EEETTT")},
        {QStringLiteral("<!-- a > b -->"), QStringLiteral("MMMMMMMMNNNNNN")},
        {QStringLiteral("say \"hi\" <b>\"x"), QStringLiteral("NNNNCCCCNTTTNN")},
        {QStringLiteral("a<"), QStringLiteral("NN")},
        {QStringLiteral("a\""), QStringLiteral("NN")},
        {QStringLiteral("<p>\r\n<i>last</i>"), QStringLiteral("TTTNNTTTNNNNTTTT")},
        {QStringLiteral("<a href=\"a>b\">"), QStringLiteral("TTTTTTTTCCCCCN")},
        {QStringLiteral("<!-- <b> -->x"), QStringLiteral("MMMMMMMMNNNNN")},
        {QStringLiteral("<a <b <c>"), QStringLiteral("EEEEEETTT")},
        {QString(), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(colouredWhole(c.text), c.letters);
    }
}

TEST(ColourView, NineSelectedCharactersColourEverythingAndTenOnlyThemselves)
{
    const QString text = QStringLiteral("<b>x</b> <i>0123456789</i> <u>y</u>");
    for (const int length : {9, 10}) {
        SCOPED_TRACE(length);
        TestEditor t;
        t.openWindow(text);
        // Position 9 is the "<" of "<i>", so both selections start with that tag and leave "<b>"
        // outside.
        t.pane().setSelStart(9);
        t.pane().setSelLength(length);
        ColourHtml(t.editor);
        const QString letters = colourLetters(t.pane(), ColourScheme::from(t.state.settings));
        // The first tag lies before the selection, so its colour tells whether the whole text was
        // coloured or only the selected part.
        EXPECT_EQ(letters.left(3), length == 9 ? QStringLiteral("TTT") : QStringLiteral("NNN"));
        EXPECT_EQ(letters.mid(9, 3), QStringLiteral("TTT"));
        EXPECT_EQ(t.pane().selStart(), 9);
        // Colouring everything puts the selection back; colouring the selection alone leaves just
        // the caret at its start.
        EXPECT_EQ(t.pane().selLength(), length == 9 ? 9 : 0);
    }
}

TEST(ColourView, ColouringIsNotEditing)
{
    TestEditor t;
    t.openWindow(QStringLiteral("<b>x</b>"));
    ColourHtml(t.editor);
    EXPECT_FALSE(t.changed(1));
    EXPECT_TRUE(t.state.documents.window(1)->undoStack().isEmpty());
    EXPECT_FALSE(t.state.colouring.ColouringBusy);

    t.state.settings.AutoColourHtml = true;
    // The request must win over automatic colouring, which is switched on here: the tags coloured
    // above go back to normal.
    t.state.tags.WizardResult() = Marker::PlainViewRequest;
    RefreshColouring(t.editor);
    EXPECT_EQ(colourLetters(t.pane(), ColourScheme::from(t.state.settings)), QStringLiteral("NNNNNNNN"));
    EXPECT_FALSE(t.changed(1));
}

TEST(ColourView, TheRunsCoverTheRangeInOrderAndJoinNeighbours)
{
    const ColourScheme scheme{1, 2, 3, 4, 5};
    // A run is start, length and colour. In these expectations 1 is the tag colour, 2 quoted, 4
    // normal and 5 comment.
    EXPECT_EQ(colourRuns(QStringLiteral("ab<i>cd"), 0, 7, scheme),
              (std::vector<ColourRun>{{0, 2, 4}, {2, 3, 1}, {5, 2, 4}}));
    // A tag opened inside a selection is painted through its ">" beyond it.
    EXPECT_EQ(colourRuns(QStringLiteral("x<abc>y"), 0, 3, scheme), (std::vector<ColourRun>{{0, 1, 4}, {1, 5, 1}}));
}

// Painted in order, the whole range normal and then the other runs give the same colours.
TEST(ColourView, ThePaintedRunsAreTheWholeRangeNormalThenTheOthers)
{
    const ColourScheme scheme{1, 2, 3, 4, 5};
    EXPECT_EQ(paintedRuns(QStringLiteral("ab<i>cd \"q\" <!x>"), 0, 16, scheme),
              (std::vector<ColourRun>{{0, 16, 4}, {2, 3, 1}, {8, 3, 2}, {12, 4, 5}}));
    // The normal run is widened from the 3 characters asked for to 6, because the tag opened at 1
    // is painted through its ">" at 5.
    EXPECT_EQ(paintedRuns(QStringLiteral("x<abc>y"), 0, 3, scheme), (std::vector<ColourRun>{{0, 6, 4}, {1, 5, 1}}));
    EXPECT_TRUE(paintedRuns(QString(), 0, 0, scheme).empty());
}

} // namespace
