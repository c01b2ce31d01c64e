/*
 * Takes the home page wizard from choosing a template to the finished page. The fixture writes a
 * template and a decoy file to a temporary program folder and fills in the user's details before
 * the wizard is built, since it reads both on opening. A template has to be read before the first
 * Next is available; later stages collect the texts that replace the template's markers. The file
 * is read again at the end, so the tests also remove it at either point to see the error.
 */
#include "core/base/program/programstate.h"
#include "core/wizards/homepagewizard.h"
#include "dialogdriver.h"
#include "testeditor.h"
#include "ui/wizards/homepagewizarddialog.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace qhtml;
using namespace qhtml::test;

namespace {

// Three header lines follow 80 leading characters: title, author and notes, padded with spaces.
// The page text with its markers starts after them.
const QByteArray Template = QByteArray(80, '-') + "A Test Template     \r\nAnn              \r\nFor the tests only      \r\n"
                            "<title>@!TITLE!@</title>@!LINK1!@@!EMAIL!@";

class HomePageWizard : public ::testing::Test
{
protected:
    HomePageWizard()
    {
        t.state.settings.HomeWizardsFolder = t.home.programFolder();
        t.state.settings.UserFullName = QStringLiteral("Ann Author");
        t.state.settings.UserEmail = QStringLiteral("ann@example.org");
        TestHome::write(t.home.programFolder() + QStringLiteral("test.wiz"), Template);
        // Has another extension and must not be listed, so the tests expect a single template.
        TestHome::write(t.home.programFolder() + QStringLiteral("other.txt"), "not a template");
        wizard = std::make_unique<HomePageWizardDialog>(t.editor);
        wizard->show();
    }

    QListWidget& templates() { return child<QListWidget>(*wizard, QStringLiteral("Templates")); }
    QLineEdit& box(const char* name) { return child<QLineEdit>(*wizard, QString::fromLatin1(name)); }
    // Clicks the row itself instead of setting it from code, since the click is what makes the
    // wizard read the file.
    void chooseFirstTemplate()
    {
        QTest::mouseClick(templates().viewport(), Qt::LeftButton, {},
                          templates().visualItemRect(templates().item(0)).center());
    }

    TestEditor t;
    std::unique_ptr<HomePageWizardDialog> wizard;
};

TEST_F(HomePageWizard, NextWaitsForATemplateReadWithoutError)
{
    EXPECT_EQ(wizard->objectName(), QStringLiteral("Homewiz"));
    ASSERT_EQ(templates().count(), 1);
    EXPECT_FALSE(button(*wizard, QStringLiteral("&Next")).isEnabled());
    EXPECT_FALSE(button(*wizard, QStringLiteral("&Back")).isEnabled());
    EXPECT_FALSE(button(*wizard, QStringLiteral("&Finished")).isEnabled());
    // Removed after it was listed, so the row is still there but reading it fails.
    QFile::remove(t.home.programFolder() + QStringLiteral("test.wiz"));
    chooseFirstTemplate();
    EXPECT_EQ(t.ui.messageTexts(), QStringList{QStringLiteral("Can't open file!")});
    EXPECT_FALSE(button(*wizard, QStringLiteral("&Next")).isEnabled());
    TestHome::write(t.home.programFolder() + QStringLiteral("test.wiz"), Template);
    // The row was clicked before, yet the click must read the file again; otherwise Next would
    // stay disabled after the failure.
    chooseFirstTemplate();
    EXPECT_TRUE(button(*wizard, QStringLiteral("&Next")).isEnabled());
    // The padding is shown as it stands in the file, not trimmed.
    EXPECT_EQ(child<QLabel>(*wizard, QStringLiteral("TemplateTitle")).text(), QStringLiteral("A Test Template     "));
    EXPECT_EQ(child<QLabel>(*wizard, QStringLiteral("TemplateNotes")).text(), QStringLiteral("For the tests only      "));
}

TEST_F(HomePageWizard, SixStagesToTheFinishedPage)
{
    EXPECT_EQ(box("Author").text(), QStringLiteral("Ann Author"));
    EXPECT_EQ(box("Email").text(), QStringLiteral("ann@example.org"));
    chooseFirstTemplate();
    // The first stage is driven by "&Next", the later ones by captions in capitals.
    click(*wizard, QStringLiteral("&Next"));
    EXPECT_EQ(wizard->stage(), 2);
    QTest::keyClicks(&box("PageTitle"), QStringLiteral("Home"));
    // Two steps forward and one back lead from stage 2 over 4 to 3; two more forward reach 5.
    click(*wizard, QStringLiteral("&NEXT"));
    click(*wizard, QStringLiteral("&NEXT"));
    click(*wizard, QStringLiteral("&BACK"));
    EXPECT_EQ(wizard->stage(), 3);
    click(*wizard, QStringLiteral("&NEXT"));
    click(*wizard, QStringLiteral("&NEXT"));
    EXPECT_EQ(wizard->stage(), 5);
    QTest::keyClicks(&box("LinkText1"), QStringLiteral("Me"));
    QTest::keyClicks(&box("LinkUrl1"), QStringLiteral("me.htm"));
    child<QCheckBox>(*wizard, QStringLiteral("CentreLinks")).click();
    click(*wizard, QStringLiteral("&NEXT"));
    // This is the sixth and last stage, so there is nowhere further to go.
    EXPECT_FALSE(button(*wizard, QStringLiteral("&NEXT")).isEnabled());
    click(*wizard, QStringLiteral("&FINISHED"));
    EXPECT_FALSE(wizard->isVisible());
    // The first 145 bytes are the 80 leading ones, the title line (22), the author line (19) and
    // the notes (24) without their line break, which the expected text adds itself. The header
    // therefore stays in the page. Centring wraps the link alone, not the mail line after it.
    EXPECT_EQ(wizard->dialogResult().value_or(TagPair{}).StartTag,
              QString::fromLatin1(Template.left(145)) + QStringLiteral("\r\n<title>Home</title><CENTER><A HREF=\"me.htm\">Me</A></CENTER>"
                                                                       "E-Mail Me At : <A HREF=\"mailto:ann@example.org\">ann@example.org</A><BR>"));
}

TEST_F(HomePageWizard, CancelOnTheLastStageClosesWithoutAQuestion)
{
    chooseFirstTemplate();
    click(*wizard, QStringLiteral("&Next"));
    QTest::keyClicks(&box("PageTitle"), QStringLiteral("Home"));
    // Already at stage 2, so the number of clicks is two less than the number of stages.
    for (int stage = 2; stage < HomePageStageCount; ++stage)
        click(*wizard, QStringLiteral("&NEXT"));
    click(*wizard, QStringLiteral("&CANCEL"));
    EXPECT_FALSE(wizard->isVisible());
    // Even with a title typed, cancelling here raises no question and leaves no result.
    EXPECT_TRUE(t.ui.messages.isEmpty());
    EXPECT_FALSE(wizard->dialogResult());
}

TEST_F(HomePageWizard, FinishedWithAVanishedTemplateSaysSoAndStaysOpen)
{
    chooseFirstTemplate();
    click(*wizard, QStringLiteral("&Next"));
    for (int stage = 2; stage < HomePageStageCount; ++stage)
        click(*wizard, QStringLiteral("&NEXT"));
    // The template was read well when chosen; removing it now shows that finishing opens the file
    // anew. The wizard must then stay open, so that the entries are not lost.
    QFile::remove(t.home.programFolder() + QStringLiteral("test.wiz"));
    click(*wizard, QStringLiteral("&FINISHED"));
    EXPECT_TRUE(wizard->isVisible());
    EXPECT_EQ(t.ui.messageTexts(), QStringList{QStringLiteral("Can't open file!")});
}

} // namespace
