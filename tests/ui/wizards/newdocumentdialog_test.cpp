/*
 * Checks the dialog that sets up a new page, and the launcher that opens the result in a window.
 * The fixture shows a dialog with its default ticks; tests change fields, press a closing button
 * and read page(), which holds the text and the caret position, or nothing after Cancel. Questions
 * asked on the way are collected in the fake user interface, where a test also queues its answers.
 * The launcher test runs the same dialog modally and looks at the open documents afterwards.
 */
#include "core/base/text/today.h"
#include "dialogdriver.h"
#include "core/documents/memorypane.h"
#include "testeditor.h"
#include "ui/wizards/newdocumentdialog.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

class NewDocumentDialogTest : public ::testing::Test
{
protected:
    NewDocumentDialogTest() { dialog.show(); }

    // Finds the box without changing it; a test clicks the result to flip its state.
    QCheckBox& tick(const char* name) { return child<QCheckBox>(dialog, QString::fromLatin1(name)); }
    void type(const char* name, const QString& text)
    {
        QTest::keyClicks(&child<QLineEdit>(dialog, QString::fromLatin1(name)), text);
    }

    // Declared before the dialog, which is built on its editor: members are made in this order and
    // destroyed in reverse, so the editor outlives the dialog.
    TestEditor t;
    NewDocumentDialog dialog{t.editor};
};

TEST_F(NewDocumentDialogTest, OpensWithFiveBoldBoxesTicked)
{
    const struct
    {
        const char* name;
        const char* text;
        bool ticked;
    } boxes[] = {{"HtmlTags", "<HTML> </HTML>", true},         {"BodyTags", "<BODY> </BODY>", true},
                 {"HeadTags", "<HEAD> </HEAD>", true},         {"AddressTags", "<ADDRESS> </ADDRESS>", true},
                 {"DateCreated", "DATE CREATED", true},        {"NetscapeHeader", "NETSCAPE HEADER", false}};
    // The font is checked for the sixth box too: it is bold like the others and differs in
    // starting without a tick.
    for (const auto& box : boxes) {
        SCOPED_TRACE(box.name);
        EXPECT_EQ(tick(box.name).text(), QString::fromLatin1(box.text));
        EXPECT_EQ(tick(box.name).isChecked(), box.ticked);
        EXPECT_TRUE(tick(box.name).font().bold());
    }
}

TEST_F(NewDocumentDialogTest, OkGivesThePageOfTheFields)
{
    type("PageTitle", QStringLiteral("Home"));
    type("BaseUrl", QStringLiteral("http://example.org/"));
    // The box starts ticked, so this click takes the address tags out of the page; the expected
    // text has none.
    tick("AddressTags").click();
    click(dialog, QStringLiteral("&OK"));
    const QString page = QStringLiteral("<HTML>\r\n<!-- Created on ") + shortDateToday()
        + QStringLiteral(" -->\r\n<HEAD>\r\n<TITLE>Home</TITLE>\r\n<BASE HREF=\"http://example.org/\">\r\n</HEAD>\r\n"
                         "<BODY>\r\n\r\n</BODY>\r\n</HTML>\r\n");
    // Stops the test here if OK gave no page, since the lines below read through the optional.
    ASSERT_TRUE(dialog.page());
    EXPECT_EQ(dialog.page()->text, page);
    // 6 is the length of "<BODY>" and 2 that of the line break after it, so the caret waits on the
    // empty line inside the body.
    EXPECT_EQ(dialog.page()->caret, page.indexOf(QStringLiteral("<BODY>")) + 6 + 2);
}

TEST_F(NewDocumentDialogTest, BlankGivesAnEmptyPageWhateverWasFilledIn)
{
    // The comment makes the dialog hold a change, yet Blank neither asks about it nor puts it into
    // the page.
    type("Comments", QStringLiteral("draft"));
    click(dialog, QStringLiteral("&Blank"));
    EXPECT_TRUE(t.ui.messages.isEmpty());
    EXPECT_EQ(dialog.page(), blankNewDocument());
}

TEST_F(NewDocumentDialogTest, TheFiveTickedBoxesCountAsAChangeTheNetscapeHeaderDoesNot)
{
    const struct
    {
        const char* name;
        bool change;
    } boxes[] = {{"HtmlTags", true},    {"BodyTags", true},    {"HeadTags", true},
                 {"AddressTags", true}, {"DateCreated", true}, {"NetscapeHeader", false}};
    for (const auto& box : boxes) {
        // A new dialog for each box, because a change left by one box would hide that the next one
        // makes none.
        NewDocumentDialog fresh(t.editor);
        fresh.show();
        // The click unticks the first five boxes and ticks the last; what counts is which box
        // moved, not the direction.
        child<QCheckBox>(fresh, QString::fromLatin1(box.name)).click();
        EXPECT_EQ(fresh.wizardDirty(), box.change) << box.name;
    }
}

TEST_F(NewDocumentDialogTest, CancelAfterTickingOnlyTheNetscapeHeaderAsksNothing)
{
    tick("NetscapeHeader").click();
    click(dialog, QStringLiteral("&Cancel"));
    // The answer queue is empty and no message is recorded, so the dialog closed at once although
    // a box had been ticked.
    EXPECT_TRUE(t.ui.messages.isEmpty());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.page());
}

TEST_F(NewDocumentDialogTest, CancelGivesNoPage)
{
    type("PageTitle", QStringLiteral("x"));
    // A typed title is a change, so Cancel asks first; Yes must be queued before the click or the
    // dialog would have no answer to act on.
    t.ui.answer({Answer::Yes});
    click(dialog, QStringLiteral("&Cancel"));
    EXPECT_FALSE(dialog.page());
}

TEST(NewDocumentLauncher, OkOpensTheNewPageInAWindow)
{
    TestEditor t;
    t.state.settings.UppercaseTags = false;
    const int before = t.state.documents.openCount();
    // The launcher calls the function it is given to get the page and returns true once it has
    // one. The dialog is modal, so the second function does the work while the first is still
    // waiting.
    whileModal([&] {
        EXPECT_TRUE(RunNewDocumentWizard(t.editor, [&] { return runNewDocumentDialog(t.editor, nullptr); }));
    },
               [](QWidget& dialog) {
                   // Unticking the date keeps today's date out of the page, so the expected text
                   // can be a fixed one.
                   child<QCheckBox>(dialog, QStringLiteral("DateCreated")).click();
                   click(dialog, QStringLiteral("&OK"));
               });
    EXPECT_EQ(t.state.documents.openCount(), before + 1);
    // The lower-case tags come from UppercaseTags being off. The title was left empty and gives no
    // TITLE line, while the ticked address box gives its pair after the body.
    EXPECT_EQ(t.pane().text(), QStringLiteral("<html>\r\n<head>\r\n</head>\r\n<body>\r\n\r\n</body>\r\n"
                                              "<address>\r\n</address>\r\n</html>\r\n"));
}

} // namespace
