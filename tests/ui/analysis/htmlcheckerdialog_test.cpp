/*
 * Drives the HTML checker dialog through its widgets, found by object name, and compares its
 * report line by line. Each test opens its own dialog on the fixture's page and reads the labels
 * and boxes, or sets the boxes, presses Check and reads List1.
 */
#include "dialogdriver.h"
#include "testeditor.h"
#include "ui/analysis/htmlcheckerdialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

class HtmlCheckerDialogTest : public ::testing::Test
{
protected:
    HtmlCheckerDialogTest()
    {
        t.openWindow("<html>\r\n<body>\r\n<table border=1>\r\nA row\r\n\r\nSome text\r\n\r\n\r\n<b <i>\r\n",
                     "/home/ann/web/club.htm");
    }

    TestEditor t;
};

TEST_F(HtmlCheckerDialogTest, OpensWithEveryTargetTickedAndAnEmptyReport)
{
    HtmlCheckerDialog dialog(t.editor);
    EXPECT_EQ(dialog.objectName(), "Tagcheck");
    EXPECT_EQ(dialog.windowTitle(), "HTML Checker");
    // The label shows the last part of the caption's path.
    EXPECT_EQ(child<QLabel>(dialog, "Label2").text(), "File : club.htm");
    EXPECT_TRUE(child<QLabel>(dialog, "Label2").font().bold());
    EXPECT_EQ(child<QLabel>(dialog, "Label1").text(), "Check for compatability with : -");
    QStringList captions;
    // The six captions expected below fix the number of targets at six, so Check7 lies outside
    // this loop.
    for (int box = 1; box <= CheckTargetCount; ++box) {
        const QCheckBox& target = child<QCheckBox>(dialog, QStringLiteral("Check%1").arg(box));
        EXPECT_TRUE(target.isChecked());
        captions << target.text();
    }
    EXPECT_EQ(captions, (QStringList{"&HTML 2.0", "&Netscape 1.1", "Netscape &2.0", "&Internet Explorer 2.0",
                                     "Microsoft 3+", "Netscape 3+"}));
    // The HTML5 box is not one of the targets and starts unticked.
    const QCheckBox& html5 = child<QCheckBox>(dialog, "Check7");
    EXPECT_EQ(html5.text(), "HTML5");
    EXPECT_FALSE(html5.isChecked());
    EXPECT_EQ(child<QListWidget>(dialog, "List1").count(), 0);
    EXPECT_FALSE(button(dialog, "&Help").isEnabled());
}

TEST_F(HtmlCheckerDialogTest, EachCheckReportsAfreshOnTheTickedTargets)
{
    HtmlCheckerDialog dialog(t.editor);
    // Starts at 2, so that HTML 2.0 in Check1 stays the one ticked target.
    for (int box = 2; box <= CheckTargetCount; ++box)
        child<QCheckBox>(dialog, QStringLiteral("Check%1").arg(box)).setChecked(false);
    const QStringList eightLines{"-- Checking Documents HTML", " ",
                                 "* Warning ! - Line ( 3) <TABLE> Not supported by HTML 2.0",
                                 "X Error ! - Repeat of `<` (No Closed End of HTML) in Line ( 9)", " ",
                                 "-- Finished Checking", " 1 Warning(s)", " 1 Error(s)"};
    click(dialog, "&Check");
    EXPECT_EQ(itemsOf(child<QListWidget>(dialog, "List1")), eightLines);
    // A second check on the same page must give the same eight lines, not sixteen: the list is
    // emptied first.
    click(dialog, "&Check");
    EXPECT_EQ(itemsOf(child<QListWidget>(dialog, "List1")), eightLines);
    // With no target ticked the table warning goes and its count falls to 0, while the error stays
    // because it depends on no target. Seven lines remain, of which mid(2) skips the heading and
    // the blank line.
    child<QCheckBox>(dialog, "Check1").setChecked(false);
    click(dialog, "&Check");
    EXPECT_EQ(itemsOf(child<QListWidget>(dialog, "List1")).mid(2),
              (QStringList{"X Error ! - Repeat of `<` (No Closed End of HTML) in Line ( 9)", " ", "-- Finished Checking",
                           " 0 Warning(s)", " 1 Error(s)"}));
}

// The page is checked as the pane holds it: the window's file does not even exist.
TEST_F(HtmlCheckerDialogTest, TheHtml5BoxAddsTidysFindingsOnThePageInThePane)
{
    HtmlCheckerDialog dialog(t.editor);
    // Unlike the loop in the test before, this one clears Check1 too, so the warnings below come
    // from the HTML5 box.
    for (int box = 1; box <= CheckTargetCount; ++box)
        child<QCheckBox>(dialog, QStringLiteral("Check%1").arg(box)).setChecked(false);
    child<QCheckBox>(dialog, "Check7").setChecked(true);
    click(dialog, "&Check");
    EXPECT_EQ(itemsOf(child<QListWidget>(dialog, "List1")),
              (QStringList{"-- Checking Documents HTML", " ",
                           "* Warning ! - Line ( 1) HTML5: missing <!DOCTYPE> declaration",
                           "* Warning ! - Line ( 2) HTML5: inserting missing 'title' element",
                           "* Warning ! - Line ( 3) HTML5: missing </table>",
                           "X Error ! - Repeat of `<` (No Closed End of HTML) in Line ( 9)",
                           "* Warning ! - Line ( 9) HTML5: plain text isn't allowed in <table> elements",
                           "* Warning ! - Line ( 9) HTML5: <b> missing '>' for end of tag",
                           "* Warning ! - Line ( 9) HTML5: <b> isn't allowed in <table> elements",
                           "* Warning ! - Line ( 9) HTML5: missing </i>", "* Warning ! - Line ( 9) HTML5: missing </b>",
                           "* Warning ! - Line ( 9) HTML5: trimming empty <i>",
                           "* Warning ! - Line ( 9) HTML5: trimming empty <b>", " ", "-- Finished Checking",
                           " 10 Warning(s)", " 1 Error(s)"}));
    // The findings go to the list and raise no message box.
    EXPECT_TRUE(t.ui.messages.isEmpty());
}

} // namespace
