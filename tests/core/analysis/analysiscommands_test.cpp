/*
 * Checks how the HTML checker and the page statistics are opened and what they read. The fixture
 * replaces both dialogs with functions that note the program's state at the moment they are shown,
 * so a test can compare the state during a dialog with the state after it. Further tests read the
 * report functions directly and look up where the menus hold the two commands.
 */
#include "core/analysis/analysiscommands.h"
#include "core/app/appcommands.h"
#include "core/app/menubar.h"
#include "core/app/statuspanels.h"
#include "core/base/commands/commandkeys.h"
#include "core/base/commands/commandtable.h"
#include "core/base/commands/markers.h"
#include "testeditor.h"

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

// What the program looked like while a dialog was up.
struct WhileShown
{
    // Counts the openings; the fields below hold the state at the latest one.
    int shows = 0;
    QString wizardResult;
    bool extrasBarVisible = false;
    int snapshots = 0;
};

// Shared state for the command tests: one editor, and one record for each of the two dialogs.
class AnalysisCommands : public ::testing::Test
{
protected:
    AnalysisCommands()
    {
        // The extras bar starts open and visible and the wizard result holds a known text, so that
        // hiding the bar or overwriting the text shows up in a record.
        t.state.extrasBar.open = true;
        t.frame.extrasBarVisible = true;
        t.state.tags.WizardResult() = QStringLiteral("before");
        t.ui.dialogs.set<Dialog::HtmlChecker>([this](Editor&) { record(checker); });
        t.ui.dialogs.set<Dialog::PageStats>([this](Editor&) { record(stats); });
    }

    void record(WhileShown& shown)
    {
        ++shown.shows;
        shown.wizardResult = t.state.tags.WizardResult();
        shown.extrasBarVisible = t.frame.extrasBarVisible;
        // The undo count of window 1 tells whether a snapshot was taken before the dialog came up.
        // It needs that window, so a test that expects a dialog opens a document first.
        shown.snapshots = t.state.documents.window(1)->undoStack().count();
    }

    TestEditor t;
    WhileShown checker;
    WhileShown stats;
};

// Opening as a link dialog does means three things here: the wizard result is set to the link
// marker, the extras bar is hidden and one undo snapshot is taken.
TEST_F(AnalysisCommands, TheCheckerOpensAsTheLinkDialogsDo)
{
    t.openWindow(QStringLiteral("<TD>"));
    ProgramCommands().run(t.editor, CommandKey::HtmlChecker);
    EXPECT_EQ(checker.shows, 1);
    EXPECT_EQ(checker.wizardResult, Marker::LinkDialog);
    EXPECT_FALSE(checker.extrasBarVisible);
    EXPECT_EQ(checker.snapshots, 1);
    // The bar was hidden only while the dialog was up, but the marker stays in the wizard result
    // afterwards.
    EXPECT_TRUE(t.frame.extrasBarVisible);
    EXPECT_EQ(t.state.tags.WizardResult(), Marker::LinkDialog);
}

// From the menu nothing is prepared: the bar stays, no snapshot is taken and the wizard result
// keeps its earlier text.
TEST_F(AnalysisCommands, TheMenuShowsTheStatisticsAsTheyAre)
{
    t.openWindow(QStringLiteral("<P>"));
    ProgramCommands().run(t.editor, CommandKey::PageStats);
    EXPECT_EQ(stats.shows, 1);
    EXPECT_TRUE(stats.extrasBarVisible);
    EXPECT_EQ(stats.snapshots, 0);
    EXPECT_EQ(stats.wizardResult, QStringLiteral("before"));
}

// The same dialog as from the menu, but reached through the panel it hides the bar and takes a
// snapshot.
TEST_F(AnalysisCommands, TheFirstStatusPanelShowsTheStatisticsBesideTheExtrasBar)
{
    t.openWindow(QStringLiteral("<P>"));
    StatusPanelClicked(t.editor, StatusPanel::ChangeState);
    EXPECT_EQ(stats.shows, 1);
    EXPECT_FALSE(stats.extrasBarVisible);
    EXPECT_EQ(stats.snapshots, 1);
    EXPECT_TRUE(t.frame.extrasBarVisible);
}

TEST_F(AnalysisCommands, WithoutADocumentNothingOpens)
{
    ProgramCommands().run(t.editor, CommandKey::HtmlChecker);
    ProgramCommands().run(t.editor, CommandKey::PageStats);
    StatusPanelClicked(t.editor, StatusPanel::ChangeState);
    // The sum is 0 only if neither dialog was shown by any of the three calls.
    EXPECT_EQ(checker.shows + stats.shows, 0);
    EXPECT_EQ(t.state.tags.WizardResult(), QStringLiteral("before"));
}

TEST_F(AnalysisCommands, TheDialogsReadTheActiveWindow)
{
    // Two windows with different tags and names: a function that read the first would report <TD>
    // and first.htm.
    t.openWindow(QStringLiteral("<TD>"), QStringLiteral("/home/ann/web/first.htm"));
    t.openWindow(QStringLiteral("<MARQUEE>\r\n<BR>"), QStringLiteral("/home/ann/web/second.htm"));
    EXPECT_EQ(AnalysedFileLabel(t.editor), QStringLiteral("File : second.htm"));
    // The first two report lines are the heading and a blank one, so index 2 is the first finding.
    EXPECT_EQ(CheckActivePage(t.editor, CheckChoices()).at(2),
              QStringLiteral("* Warning ! - Line ( 1) <MARQUEE> Not supported by HTML 2.0"));
    const PageStatistics statistics = ScanActivePage(t.editor);
    EXPECT_TRUE(statistics.report.startsWith(QStringLiteral("    Filename _______________ second.htm\r\n")));
    // The printout gives the full path, where the label and the report give the bare file name.
    EXPECT_EQ(PageStatsPrintout(t.editor, statistics).at(1), QStringLiteral("( /home/ann/web/second.htm )"));
    // Back at 0, each busy state that the calls began has also been ended.
    EXPECT_EQ(t.ui.busyDepth, 0);
}

// Where the menus place the two commands, with the keys that reach them.
TEST(AnalysisMenus, CheckerInToolsStatisticsInView)
{
    // Gives the caption of the first menu that holds the command. An empty string means no menu
    // does, which then fails the comparison.
    const auto menuHolding = [](const QString& key) {
        for (const Menu& menu : DocumentMenuBar())
            for (const MenuItem& item : menu.items)
                if (item.kind == MenuItem::Kind::Command && item.key == key)
                    return menu.caption;
        return QString();
    };
    EXPECT_EQ(menuHolding(CommandKey::HtmlChecker), QStringLiteral("&Tools"));
    EXPECT_EQ(menuHolding(CommandKey::PageStats), QStringLiteral("&View"));
    const Command* checker = ProgramCommands().find(CommandKey::HtmlChecker);
    const Command* stats = ProgramCommands().find(CommandKey::PageStats);
    EXPECT_EQ(checker->caption + u' ' + checker->shortcut, QStringLiteral("&HTML Checker F7"));
    EXPECT_EQ(stats->caption + u' ' + stats->shortcut, QStringLiteral("&Page Stats Ctrl+J"));
}

} // namespace
