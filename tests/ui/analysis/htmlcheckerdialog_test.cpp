/*
 * Drives the HTML checker's dialog on a small page with known mistakes and compares its report
 * line by line. The fixture opens the page before a test makes the dialog, which shows the open
 * document's file name. The ticked boxes choose the targets of the next check, so unticking one
 * can remove a warning while the syntax error remains.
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
    EXPECT_EQ(child<QLabel>(dialog, "Label2").text(), "File : club.htm");
    EXPECT_TRUE(child<QLabel>(dialog, "Label2").font().bold());
    EXPECT_EQ(child<QLabel>(dialog, "Label1").text(), "Check for compatability with : -");
    QStringList captions;
    for (int box = 1; box <= CheckTargetCount; ++box) {
        const QCheckBox& target = child<QCheckBox>(dialog, QStringLiteral("Check%1").arg(box));
        EXPECT_TRUE(target.isChecked());
        captions << target.text();
    }
    EXPECT_EQ(captions, (QStringList{"&HTML 2.0", "&Netscape 1.1", "Netscape &2.0", "&Internet Explorer 2.0",
                                     "Microsoft 3+", "Netscape 3+"}));
    EXPECT_EQ(child<QListWidget>(dialog, "List1").count(), 0);
    EXPECT_FALSE(button(dialog, "&Help").isEnabled());
}

TEST_F(HtmlCheckerDialogTest, EachCheckReportsAfreshOnTheTickedTargets)
{
    HtmlCheckerDialog dialog(t.editor);
    // Starts at 2, so Check1 alone stays ticked and the table tag gives a single warning.
    for (int box = 2; box <= CheckTargetCount; ++box)
        child<QCheckBox>(dialog, QStringLiteral("Check%1").arg(box)).setChecked(false);
    const QStringList eightLines{"-- Checking Documents HTML", " ",
                                 "* Warning ! - Line ( 3) <TABLE> Not supported by HTML 2.0",
                                 "X Error ! - Repeat of `<` (No Closed End of HTML) in Line ( 9)", " ",
                                 "-- Finished Checking", " 1 Warning(s)", " 1 Error(s)"};
    click(dialog, "&Check");
    EXPECT_EQ(itemsOf(child<QListWidget>(dialog, "List1")), eightLines);
    click(dialog, "&Check");
    // Still eight lines and not sixteen: a new report takes the place of the last one.
    EXPECT_EQ(itemsOf(child<QListWidget>(dialog, "List1")), eightLines);
    child<QCheckBox>(dialog, "Check1").setChecked(false);
    click(dialog, "&Check");
    // mid(2) skips the heading and the blank row, which do not change. With no target ticked the
    // warnings fall from 1 to 0.
    EXPECT_EQ(itemsOf(child<QListWidget>(dialog, "List1")).mid(2),
              (QStringList{"X Error ! - Repeat of `<` (No Closed End of HTML) in Line ( 9)", " ", "-- Finished Checking",
                           " 0 Warning(s)", " 1 Error(s)"}));
}

} // namespace
