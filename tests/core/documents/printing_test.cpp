/*
 * Checks the lines a printout is made of and how the print command turns a dialog answer into
 * jobs. The first test calls the layout function directly with a fixed date and time. The
 * fixture's tests open a page, script the printer's answer, run a command and read what the
 * scripted printer recorded. The answer is set before the command, which asks for it while it
 * runs.
 */
#include "core/base/text/today.h"
#include "core/documents/printing.h"
#include "testeditor.h"

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

const QString Rule = QString(93, u'_');

TEST(Printout, HasTheHeadingTheCaptionTheRulesAndAFormFeedAfterTheContent)
{
    // The form feed is joined to the last content line and takes no line of its own. The header
    // fills indexes 0 to 3, so mid(4) and at(4) begin at the content.
    EXPECT_EQ(printoutLines(QStringLiteral("/home/ann/index.htm"), QStringLiteral("3/4/25"), QStringLiteral("9:05"),
                            QStringLiteral("<P>\r\nHello")),
              (QStringList{QStringLiteral("`Quorbel HTML` Printout of HTML :"),
                           QStringLiteral("( /home/ann/index.htm ) on the 3/4/25 at 9:05"), Rule, QStringLiteral(" "),
                           QStringLiteral("<P>"), QStringLiteral("Hello\f"), Rule}));
    // An empty document prints the header and the two rules.
    EXPECT_EQ(printoutLines(QStringLiteral("Untitled.htm"), QStringLiteral("d"), QStringLiteral("t"), QString()).mid(4),
              (QStringList{QStringLiteral("\f"), Rule}));
}

class Printing : public ::testing::Test
{
protected:
    Printing() { t.openMarked(QStringLiteral("<B>[bold]</B>")); }

    ScriptedPrinter& printer() { return t.ui.scriptedPrinter; }

    TestEditor t;
};

TEST_F(Printing, EachCopyIsAJobOfItsOwnWithItsOwnHeader)
{
    printer().answerPrint(PrintChoice{2, false});
    PrintDocument(t.editor);
    EXPECT_EQ(printer().selectionOffers, QList<bool>{true});
    ASSERT_EQ(printer().jobs.size(), 2);
    for (const QStringList& job : printer().jobs) {
        EXPECT_EQ(job.first(), QStringLiteral("`Quorbel HTML` Printout of HTML :"));
        // The time after "at" is left unchecked, because it depends on when the test runs.
        EXPECT_TRUE(job.at(1).startsWith(QStringLiteral("( Untitled.htm:1 ) on the ") + shortDateToday() + QStringLiteral(" at ")));
        EXPECT_EQ(job.at(4), QStringLiteral("<B>bold</B>\f"));
    }
    EXPECT_TRUE(t.ui.messages.isEmpty());
}

TEST_F(Printing, TheSelectionChosenIsPrintedUnderTheSameHeader)
{
    printer().answerPrint(PrintChoice{1, true});
    PrintDocument(t.editor);
    ASSERT_EQ(printer().jobs.size(), 1);
    EXPECT_EQ(printer().jobs.first().mid(4), (QStringList{QStringLiteral("bold\f"), Rule}));
}

TEST_F(Printing, TheSelectionIsOfferedOnlyWhenThereIsOneAndCancelPrintsNothing)
{
    // Moving the selection start drops the selection that the fixture's marks made, so the dialog
    // must offer false here.
    t.pane().setSelStart(0);
    printer().answerPrint(std::nullopt);
    PrintDocument(t.editor);
    EXPECT_EQ(printer().selectionOffers, QList<bool>{false});
    EXPECT_TRUE(printer().jobs.isEmpty());
}

TEST_F(Printing, AFailingPrinterSaysSoAndTheRemainingCopiesAreNotPrinted)
{
    printer().answerPrint(PrintChoice{3, false});
    // Of three copies two jobs are recorded: the failure ends the loop before the third begins,
    // and the message comes once, not once a copy.
    printer().failingJob = 1;
    PrintDocument(t.editor);
    EXPECT_EQ(printer().jobs.size(), 2);
    EXPECT_EQ(t.ui.messageTexts(), QStringList{QStringLiteral("Error with contacting printer")});
}

TEST_F(Printing, PrintSetupShowsThePrinterSetup)
{
    PrintSetup(t.editor);
    EXPECT_EQ(printer().setups, 1);
    EXPECT_FALSE(t.changed(1));
}

} // namespace
