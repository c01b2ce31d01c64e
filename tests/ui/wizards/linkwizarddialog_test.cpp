/*
 * Drives the link dialog through its real widgets and checks what it hands back and what it leaves
 * in the shared editor state. The fixture opens a page with a selection, fills two saved URL
 * slots, and then makes the dialog on that editor. The tests type, pick or press buttons and read
 * the result after the dialog has closed. File choices, the anchor list and the URL wizard are
 * answered by stubs set before the click that needs them. The last test builds its own editor
 * because it needs a selection that spans two lines.
 */
#include "dialogdriver.h"
#include "core/base/text/homepage.h"
#include "core/base/text/today.h"
#include "core/documents/memorypane.h"
#include "core/wizards/anchors.h"
#include "core/wizards/urlwizard.h"
#include "testeditor.h"
#include "ui/wizards/codepreviewdialog.h"
#include "ui/wizards/linkwizarddialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace qhtml;
using namespace qhtml::test;

namespace {

class LinkWizard : public ::testing::Test
{
protected:
    LinkWizard()
    {
        // Offset 6 is the H of "Home" and 9 characters reach the end of "page", so the selection
        // is "Home page". It is set before the dialog is made, which takes its link text from it
        // on opening.
        t.openWindow(QStringLiteral("Go to Home page now"));
        t.pane().setSelStart(6);
        t.pane().setSelLength(9);
        // Slots 0 and 2 are used and slot 1 is left free, so the tests can see both that gaps are
        // skipped in the list and that OK writes to the slot named by nextSlot.
        t.state.urls.saved[2].Url = QStringLiteral("saved.htm");
        t.state.urls.saved[0].Url = QStringLiteral("first.htm");
        t.state.urls.nextSlot = 1;
        wizard = std::make_unique<LinkWizardDialog>(t.editor);
        wizard->show();
    }

    QLineEdit& linkText() { return child<QLineEdit>(*wizard, QStringLiteral("LinkText")); }
    QComboBox& destination() { return child<QComboBox>(*wizard, QStringLiteral("Destination")); }
    QLabel& internal() { return child<QLabel>(*wizard, QStringLiteral("Internal")); }

    void typeDestination(const QString& text) { QTest::keyClicks(destination().lineEdit(), text); }

    // Presses a closing button and returns the start tag of the result. A dialog that closed
    // without a result gives "(cancelled)", so the comparison in the test fails with readable text
    // instead of reading an empty optional.
    QString okText(const QString& button = QStringLiteral("&OK"))
    {
        click(*wizard, button);
        EXPECT_FALSE(wizard->isVisible());
        return wizard->dialogResult().value_or(TagPair{QStringLiteral("(cancelled)"), QString()}).StartTag;
    }

    TestEditor t;
    std::unique_ptr<LinkWizardDialog> wizard;
};

TEST_F(LinkWizard, OpensWithTheSelectionAndTheSavedUrls)
{
    EXPECT_EQ(wizard->objectName(), QStringLiteral("URLwiz"));
    EXPECT_EQ(linkText().text(), QStringLiteral("Home page"));
    EXPECT_EQ(destination().currentText(), QString());
    // Two entries for slots 0 and 2: the empty slot between them gives no blank line, and the
    // order is that of the slots.
    ASSERT_EQ(destination().count(), 2);
    EXPECT_EQ(destination().itemText(0), QStringLiteral("first.htm"));
    EXPECT_EQ(destination().itemText(1), QStringLiteral("saved.htm"));
    EXPECT_FALSE(internal().isVisible());
}

TEST_F(LinkWizard, OkGivesTheLinkAndRemembersTheDestination)
{
    typeDestination(QStringLiteral("index.htm"));
    EXPECT_EQ(okText(), QStringLiteral("<a href=\"index.htm\">Home page</a>"));
    // The destination lands in slot 1 because the fixture set nextSlot to 1; the filled slots on
    // either side are not the target.
    EXPECT_EQ(t.state.urls.saved[1].Url, QStringLiteral("index.htm"));
}

TEST_F(LinkWizard, ADestinationInsideThePageIsShownAsInternal)
{
    typeDestination(QStringLiteral("#top"));
    EXPECT_TRUE(internal().isVisible());
    EXPECT_EQ(internal().text(), QStringLiteral("( Internal )"));
    // Picking "first.htm" from the list must hide the mark again, so the label has to follow a
    // choice as well as typing.
    destination().setCurrentIndex(0);
    EXPECT_FALSE(internal().isVisible());
}

TEST_F(LinkWizard, QuickAndLinkToUsGiveTheirFixedTexts)
{
    // Quick ignores the selected "Home page" and gives an empty link. Pressing it closes the
    // dialog, so the second button needs a new one on the same editor.
    EXPECT_EQ(okText(QStringLiteral("&Quick")), QStringLiteral("<a href=\"\"></a>"));
    LinkWizardDialog again(t.editor);
    again.show();
    click(again, QStringLiteral("Link to US!"));
    EXPECT_EQ(again.dialogResult()->StartTag, LinkToUs(shortDateToday()));
    EXPECT_TRUE(again.dialogResult()->StartTag.contains(MakerHomePage()));
}

TEST_F(LinkWizard, TheButtonsFillTheDestination)
{
    // The page text is replaced while the dialog is already open, so the anchors have to be
    // gathered when the button is pressed. The stub takes value(0), which is an empty string for
    // an empty list, so a missed anchor shows up as a failed comparison.
    t.pane().setText(QStringLiteral("<a name=\"Intro\"></a>"));
    t.ui.dialogs.set<Dialog::AnchorList>(
        [](Editor&, const QStringList& anchors) { return std::optional<QString>(anchors.value(0)); });
    click(*wizard, QStringLiteral("&Anchor"));
    EXPECT_EQ(destination().currentText(), QStringLiteral("#Intro"));
    EXPECT_TRUE(internal().isVisible());

    QString startedFrom;
    // The stub records the URL it is started with, which shows that the wizard is handed the
    // current destination, here the "#Intro" left by the step before.
    t.ui.dialogs.set<Dialog::UrlWizard>([&startedFrom](Editor&, const QString& url) {
        startedFrom = url;
        return std::optional<QString>(QStringLiteral("http://example.org/"));
    });
    click(*wizard, QStringLiteral("&URL"));
    EXPECT_EQ(startedFrom, QStringLiteral("#Intro"));
    EXPECT_EQ(destination().currentText(), QStringLiteral("http://example.org/"));

    // With full paths off, the chosen file is expected as its bare name "about.htm".
    t.state.settings.FullWebPaths = false;
    t.ui.answerFile(QStringLiteral("/home/ann/web/about.htm"));
    click(*wizard, QStringLiteral("&Browse"));
    EXPECT_EQ(destination().currentText(), QStringLiteral("about.htm"));
    EXPECT_EQ(t.ui.fileDialogs.last().title, QStringLiteral("Link to file ?"));

    // An empty file name stands for a cancelled file dialog; the destination of the step before
    // must survive it.
    t.ui.answerFile(QString());
    click(*wizard, QStringLiteral("&Browse"));
    EXPECT_EQ(destination().currentText(), QStringLiteral("about.htm"));
}

TEST_F(LinkWizard, PreviewRemembersNothing)
{
    typeDestination(QStringLiteral("index.htm"));
    QString shown;
    // The preview is modal, so the click is made inside whileModal and the second function reads
    // and closes the preview. The text is copied out there, and the cast to a reference throws if
    // some other dialog turns up.
    whileModal([&] { click(*wizard, QStringLiteral("&Preview")); },
               [&](QWidget& modal) {
                   shown = dynamic_cast<CodePreviewDialog&>(modal).shownText();
                   modal.close();
               });
    // The same fields give lower-case tags from OK, so the upper case here is applied for the
    // preview and is not part of the dialog's own result.
    EXPECT_EQ(shown, QStringLiteral("<A HREF=\"index.htm\">Home page</A>"));
    EXPECT_TRUE(wizard->isVisible());
    // Slot 1, where OK would have stored "index.htm", is still empty after the preview.
    EXPECT_EQ(t.state.urls.saved[1].Url, QString());
}

TEST(LinkWizardLinkText, KeepsASelectionOfSeveralLinesWhole)
{
    TestEditor t;
    t.openWindow(QStringLiteral("one\r\ntwo"));
    t.pane().setSelStart(0);
    // Three letters, the two characters of the line break and three letters make 8, the whole
    // text. The test reads fields() and not the line edit, since the line break must reach the
    // link unchanged.
    t.pane().setSelLength(8);
    LinkWizardDialog wizard(t.editor);
    wizard.show();
    EXPECT_EQ(wizard.fields().linkText, QStringLiteral("one\r\ntwo"));
}

} // namespace
