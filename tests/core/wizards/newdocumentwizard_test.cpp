/*
 * Checks the page skeleton and the command that opens it in a window. BuildNewDocument turns the
 * dialog's fields and a date into a NewDocument, which is the page text together with a caret
 * position. RunNewDocumentWizard calls the dialog function it is given and opens the returned page
 * in a new window, or opens nothing when no page comes back. While the dialog is open, the wizard
 * result already holds the cancel marker and the extras bar is hidden.
 */
#include "core/base/commands/buttonkeys.h"
#include "core/base/commands/markers.h"
#include "core/base/text/tagcase.h"
#include "testeditor.h"
#include "core/wizards/newdocumentwizard.h"

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

const QString Date = QStringLiteral("02/01/2024");
const QString DefaultPage = QStringLiteral("<HTML>\r\n<!-- Created on 02/01/2024 -->\r\n<HEAD>\r\n</HEAD>\r\n<BODY>\r\n"
                                           "\r\n</BODY>\r\n<ADDRESS>\r\n</ADDRESS>\r\n</HTML>\r\n");
// The empty line after "<BODY>".
const int DefaultCaret = int(DefaultPage.indexOf(QStringLiteral("<BODY>")) + 8);

TEST(BuildNewDocument, TheDefaultsGiveTheSkeletonWithTheCaretOnTheEmptyLine)
{
    EXPECT_EQ(BuildNewDocument({}, Date), (NewDocument{DefaultPage, DefaultCaret}));
}

TEST(BuildNewDocument, EachBoxAndFieldAddsItsLines)
{
    struct Case
    {
        const char* what;
        std::function<void(NewDocumentFields&)> fill;
        QString page;
        int caret;
    };
    // The caret is counted in characters, with each line break as two. In the first row <BODY>
    // starts at 219, which gives 227. Without body tags the lines before <ADDRESS> take 57
    // characters, and the caret stops before the last line break at 55. When nothing precedes the
    // address lines there is no line break to step back over, so the caret must be 0 and not
    // negative.
    const Case cases[] = {
        {"every line",
         [](NewDocumentFields& f) {
             f.netscapeHeader = true;
             f.comments = QStringLiteral("Shop");
             f.pageTitle = QStringLiteral("Price LIST");
             f.baseUrl = QStringLiteral("http://Example.org/");
         },
         "<HTML>\r\n<!DOCTYPE HTML PUBLIC \"-//Netscape Corp.//DTD HTML plus>Tables//EN\" \"html-net.dtd\">\r\n"
         "<!-- Created on 02/01/2024 -->\r\n<!-- Shop -->\r\n<HEAD>\r\n<TITLE>Price LIST</TITLE>\r\n"
         "<BASE HREF=\"http://Example.org/\">\r\n</HEAD>\r\n<BODY>\r\n\r\n</BODY>\r\n<ADDRESS>\r\n</ADDRESS>\r\n"
         "</HTML>\r\n",
         227},
        {"no body tags: the caret ends the last line before the address lines",
         [](NewDocumentFields& f) { f.bodyTags = false; },
         "<HTML>\r\n<!-- Created on 02/01/2024 -->\r\n<HEAD>\r\n</HEAD>\r\n<ADDRESS>\r\n</ADDRESS>\r\n</HTML>\r\n", 55},
        {"only the address lines: the caret starts the page",
         [](NewDocumentFields& f) { f.htmlTags = f.bodyTags = f.headTags = f.dateCreated = false; },
         "<ADDRESS>\r\n</ADDRESS>\r\n", 0},
        {"everything cleared: an empty page with the caret at its start",
         [](NewDocumentFields& f) { f.htmlTags = f.bodyTags = f.headTags = f.addressTags = f.dateCreated = false; },
         "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewDocumentFields fields;
        c.fill(fields);
        EXPECT_EQ(BuildNewDocument(fields, Date), (NewDocument{c.page, c.caret}));
    }
}

TEST(BuildNewDocument, TheTitleAndTheCommentKeepTheirCapitals)
{
    NewDocumentFields fields;
    fields.pageTitle = QStringLiteral("My PAGE");
    fields.comments = QStringLiteral("Made BY Ann");
    fields.baseUrl = QStringLiteral("HTTP://X/");
    // Folding to small letters is the step that could damage typed text. The title, the comment
    // and the base address must come through it unchanged, while the names around them are
    // lowered.
    const QString page = foldTagCase(BuildNewDocument(fields, Date).text, false);
    EXPECT_TRUE(page.contains(QStringLiteral("\r\n<!-- Made BY Ann -->\r\n")));
    EXPECT_TRUE(page.contains(QStringLiteral("\r\n<title>My PAGE</title>\r\n")));
    EXPECT_TRUE(page.contains(QStringLiteral("\r\n<base href=\"HTTP://X/\">\r\n")));
}

TEST(BuildNewDocument, BlankIsAnEmptyPage)
{
    // The caret value 68 lies beyond the empty text. BlankOpensAnEmptyWindow shows that the pane
    // ends up with its caret at 0.
    EXPECT_EQ(blankNewDocument(), (NewDocument{QString(), 68}));
}

class NewDocumentWizard : public ::testing::Test
{
protected:
    // This first window takes slot 1, so a page opened by a test goes into slot 2 or higher.
    NewDocumentWizard() { t.openWindow(QStringLiteral("first")); }

    bool run(const std::optional<NewDocument>& page)
    {
        // Reading the marker inside the dialog function shows the state as it is before any answer
        // has been given.
        return RunNewDocumentWizard(t.editor, [&] {
            seenWhileOpen = t.state.tags.WizardResult();
            return page;
        });
    }

    TestEditor t;
    // Set each time run is called, so after a loop it holds the value from the last round.
    QString seenWhileOpen;
};

TEST_F(NewDocumentWizard, OpensTheNewPageInAnUntitledWindowWithTheCaretOnTheEmptyLine)
{
    for (const bool upper : {true, false}) {
        SCOPED_TRACE(upper);
        t.state.settings.UppercaseTags = upper;
        EXPECT_TRUE(run(BuildNewDocument({}, Date)));
        const int slot = t.state.documents.activeIndex;
        EXPECT_EQ(t.state.documents.window(slot)->caption(), QStringLiteral("Untitled.htm:%1").arg(slot));
        // The date line is a comment, and a comment keeps its case.
        QString lowerPage = DefaultPage.toLower();
        // toLower also lowered the comment, so its capital is put back to get the expected page.
        lowerPage.replace(QStringLiteral("created on"), QStringLiteral("Created on"));
        EXPECT_EQ(t.pane().text(), upper ? DefaultPage : lowerPage);
        EXPECT_EQ(t.pane().selStart(), DefaultCaret);
        // Filling the window with the skeleton does not count as an edit, neither for the slot nor
        // for the label in the frame.
        EXPECT_FALSE(t.changed(slot));
        EXPECT_EQ(t.state.frame.changeLabel(), ChangeState::UnChanged);
    }
    EXPECT_EQ(seenWhileOpen, Marker::NewDocCancel);
    // The window from the fixture and one for each of the two rounds make three.
    EXPECT_EQ(t.state.documents.openCount(), 3);
}

TEST_F(NewDocumentWizard, BlankOpensAnEmptyWindow)
{
    EXPECT_TRUE(run(blankNewDocument()));
    EXPECT_EQ(t.state.documents.activeIndex, 2);
    EXPECT_EQ(t.pane().text(), QString());
    EXPECT_EQ(t.pane().selStart(), 0);
    EXPECT_FALSE(t.changed(2));
}

TEST_F(NewDocumentWizard, CancelOpensNothingAndLeavesTheOpenWindowAlone)
{
    EXPECT_FALSE(run(std::nullopt));
    EXPECT_EQ(t.state.tags.WizardResult(), Marker::NewDocCancel);
    EXPECT_EQ(t.state.documents.slotCount(), 1);
    EXPECT_EQ(t.pane().text(), QStringLiteral("first"));
    // An empty undo stack shows that the open window was not even touched and restored.
    EXPECT_TRUE(t.state.documents.window(1)->undoStack().isEmpty());
}

TEST_F(NewDocumentWizard, TheExtrasBarStepsAsideWhileTheDialogIsOpen)
{
    // Both the stored state and the visible bar are set, so the command starts with a bar that is
    // really showing. It must be hidden by the time the dialog function runs and visible again
    // once the command has returned.
    t.state.extrasBar.open = true;
    t.frame.extrasBarVisible = true;
    RunNewDocumentWizard(t.editor, [&] {
        EXPECT_FALSE(t.frame.extrasBarVisible);
        return blankNewDocument();
    });
    EXPECT_TRUE(t.frame.extrasBarVisible);
}

} // namespace
