/*
 * Tests the frames wizard, in which a numbered style decides how many frame rows are shown and the
 * rows become the frames of a page. The fixture stores one address before it builds the wizard, so
 * that the rows have something to offer. Helpers find each row's controls by number. The tests
 * follow what a style shows and hides, what reaches the written page, and which changes make
 * Cancel ask.
 */
#include "core/base/program/programstate.h"
#include "core/wizards/frameswizard.h"
#include "dialogdriver.h"
#include "testeditor.h"
#include "ui/wizards/frameswizarddialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

using namespace qhtml;
using namespace qhtml::test;

namespace {

class FramesWizard : public ::testing::Test
{
protected:
    FramesWizard()
    {
        // Put in the fourth place with the wizard still unbuilt. It must turn up first in the
        // list, so unused places before it are left out.
        t.state.urls.saved[3].Url = QStringLiteral("saved.htm");
        wizard = std::make_unique<FramesWizardDialog>(t.editor);
        wizard->show();
    }

    QComboBox& url(int n) { return child<QComboBox>(*wizard, QStringLiteral("Frame%1").arg(n)); }
    QComboBox& scroll(int n) { return child<QComboBox>(*wizard, QStringLiteral("Scroll%1").arg(n)); }
    QToolButton& style(int n) { return child<QToolButton>(*wizard, QStringLiteral("Style%1").arg(n)); }

    TestEditor t;
    std::unique_ptr<FramesWizardDialog> wizard;
};

TEST_F(FramesWizard, OpensOnStyleElevenWithEmptyRowsOfferingTheSavedUrls)
{
    EXPECT_EQ(wizard->objectName(), QStringLiteral("Frame"));
    EXPECT_TRUE(style(11).isChecked());
    // Style 11 has two frames, so the second row is shown and the third is not.
    EXPECT_TRUE(url(2).isVisible());
    EXPECT_FALSE(url(3).isVisible());
    // The saved address is offered but not filled in.
    EXPECT_EQ(url(1).currentText(), QString());
    EXPECT_EQ(url(1).findText(QStringLiteral("saved.htm")), 0);
    EXPECT_EQ(scroll(1).currentText(), QString());
    EXPECT_EQ(scroll(1).count(), 3);
    EXPECT_FALSE(button(*wizard, QStringLiteral("&Help")).isEnabled());
    // The pictures stand in their own order.
    EXPECT_LT(style(11).x(), style(12).x());
    EXPECT_LT(style(10).x(), style(2).x());
    EXPECT_LT(style(3).x(), style(4).x());
}

TEST_F(FramesWizard, AStyleShowsItsRowsAndHiddenRowsKeepTheirTextsButAreNotWritten)
{
    // This style uses the full number of rows, which makes the fifth available for the text below.
    style(7).click();
    for (int n = 1; n <= FrameCount; ++n)
        EXPECT_TRUE(url(n).isVisible()) << n;
    url(5).setEditText(QStringLiteral("five.htm"));
    style(9).click();
    EXPECT_FALSE(url(5).isVisible());
    // Hiding a row doesn't clear it, so going back to a larger style would find the text again.
    EXPECT_EQ(url(5).currentText(), QStringLiteral("five.htm"));
    QTest::keyClicks(&child<QLineEdit>(*wizard, QStringLiteral("PageTitle")), QStringLiteral("Mine"));
    url(1).setEditText(QStringLiteral("main.htm"));
    scroll(1).setEditText(QStringLiteral("NO"));
    const FramesFields fields = wizard->fields();
    EXPECT_EQ(fields.style, 9);
    EXPECT_EQ(fields.title, QStringLiteral("Mine"));
    click(*wizard, QStringLiteral("&OK"));
    // Without a result this gives an empty page, on which the first check below fails.
    const QString page = wizard->dialogResult().value_or(TagPair{}).StartTag;
    EXPECT_TRUE(page.contains(QStringLiteral("<FRAME SCROLLING=\"NO\" SRC=\"main.htm\">")));
    // The kept text of a hidden row must not leak into the page.
    EXPECT_FALSE(page.contains(QStringLiteral("five.htm")));
}

TEST_F(FramesWizard, OnlyAChangedSourceMakesCancelAsk)
{
    // Title, style and scrolling are all changed first, to show that none of them marks the wizard
    // as changed.
    QTest::keyClicks(&child<QLineEdit>(*wizard, QStringLiteral("PageTitle")), QStringLiteral("Mine"));
    style(1).click();
    scroll(1).setEditText(QStringLiteral("NO"));
    EXPECT_FALSE(wizard->wizardDirty());
    url(2).setEditText(QStringLiteral("menu.htm"));
    t.ui.answer({Answer::No});
    click(*wizard, QStringLiteral("&Cancel"));
    // The answer No keeps the wizard open.
    EXPECT_TRUE(wizard->isVisible());
    EXPECT_EQ(t.ui.messages, (QList<Message>{{QStringLiteral("Quit Frame Wizard ?"), QStringLiteral("Are you sure ?"),
                                              MessageIcon::Question, MessageButtons::YesNo}}));
}

TEST_F(FramesWizard, TheBrowseButtonGivesAFileUrl)
{
    t.ui.answerFile(QStringLiteral("/home/ann/menu.htm"));
    click(*wizard, QStringLiteral("..."));
    EXPECT_EQ(url(1).currentText(), QStringLiteral("file:///home/ann/menu.htm"));
    EXPECT_TRUE(wizard->wizardDirty());
}

} // namespace
