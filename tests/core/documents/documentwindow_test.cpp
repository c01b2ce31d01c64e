/*
 * Exercises document windows inside an in-memory editor: what typing, live colouring, word wrap,
 * activation and closing do to the panes, tabs, buttons and labels. Each test starts from its own
 * TestEditor, opens windows with openWindow, acts on the active pane or passes t.editor to a
 * command, and reads the outcome from t.state, t.ui and t.frame. Window slots count from 1 while
 * tabs count from 0, so the first window is slot 1 and tab 0.
 */
#include "core/base/commands/buttonkeys.h"
#include "colourletters.h"
#include "core/documents/documentcontroller.h"
#include "core/documents/documentwindows.h"
#include "core/base/text/lineends.h"
#include "testeditor.h"

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

class DocumentWindows : public ::testing::Test
{
protected:
    // Looks at the active window's stack, so a window must be open before this is called.
    int undoCount() { return t.state.documents.window(t.state.documents.activeIndex)->undoStack().count(); }

    TestEditor t;
};

TEST_F(DocumentWindows, TypingMarksTheWindowChangedAndCopiesTheTextIntoTheHiddenPane)
{
    DocumentWindow& window = t.openWindow(QStringLiteral("abc"));
    t.pane().setSelStart(3);
    // The typed carriage return ends up in the text as a full "\r\n", which is why six characters
    // are expected below.
    t.pane().typeText(QStringLiteral("d\r"));
    EXPECT_TRUE(t.changed(window.slot()));
    EXPECT_EQ(t.state.frame.changeLabel(), ChangeState::Changed);
    EXPECT_TRUE(t.state.frame.buttonEnabled(ButtonKey::Save));
    // A window has one pane for each word wrap setting. Both must hold the same text, or switching
    // the wrap would lose what was typed.
    EXPECT_EQ(window.paneFor(false).text(), QStringLiteral("abcd\r\n"));
    EXPECT_EQ(window.paneFor(true).text(), QStringLiteral("abcd\r\n"));
}

TEST_F(DocumentWindows, EveryTypedKeyButASpaceTakesASnapshot)
{
    t.openWindow();
    t.pane().typeText(QStringLiteral("a b"));
    // Three keys, two snapshots: "a" and "b" each take one, the space between them none.
    EXPECT_EQ(undoCount(), 2);
    // Backspace counts as a typed key too and takes the third.
    t.pane().type(u'\b');
    EXPECT_EQ(undoCount(), 3);
}

TEST_F(DocumentWindows, LiveColouringOfTypedBrackets)
{
    struct Case
    {
        QString before; // "|" marks the caret
        QChar typed;
        QString after;
        // One letter for each character of after, as colourLetters reports them.
        QString letters;
    };
    // The cases pair up. A '<' typed before "b>" recolours the tag when an x stands in front, but
    // leaves all three letters N at the very start of the text.
    const Case cases[] = {
        {QStringLiteral("x<b|"), u'>', QStringLiteral("x<b>"), QStringLiteral("NTTT")},
        {QStringLiteral("a>b|"), u'>', QStringLiteral("a>b>"), QStringLiteral("NENN")},
        {QStringLiteral("x|b>"), u'<', QStringLiteral("x<b>"), QStringLiteral("NTTT")},
        {QStringLiteral("x|<b>"), u'<', QStringLiteral("x<<b>"), QStringLiteral("NENNN")},
        {QStringLiteral("x|b"), u'<', QStringLiteral("x<b"), QStringLiteral("NNN")},
        {QStringLiteral("|b>"), u'<', QStringLiteral("<b>"), QStringLiteral("NNN")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before.toStdString());
        // The setting and the window belong to one case only, so each case gets its own editor.
        TestEditor fresh;
        fresh.state.settings.AutoColourHtml = true;
        fresh.openWindow(QString(c.before).remove(u'|'));
        // The mark's index is the caret's place once the mark is gone: "x<b|" gives "x<b" with the
        // caret at 3, and at 4 after the key.
        fresh.pane().setSelStart(int(c.before.indexOf(u'|')));
        fresh.pane().type(c.typed);
        EXPECT_EQ(fresh.pane().text(), c.after);
        EXPECT_EQ(colourLetters(fresh.pane(), ColourScheme::from(fresh.state.settings)), c.letters);
        EXPECT_EQ(fresh.pane().selStart(), c.before.indexOf(u'|') + 1);
    }
}

TEST_F(DocumentWindows, AChangePastTheTextSpaceIsRefusedWhole)
{
    // Leaves room for exactly five characters.
    const QString full(TextSpaceLimit - 5, u'x');
    DocumentWindow& window = t.openWindow(full);
    MemoryPane& pane = t.pane();
    pane.setSelStart(100);
    // Ten characters do not fit in five. None of them may go in, and the caret, the hidden pane
    // and the change state stay as they were.
    pane.setSelText(QStringLiteral("0123456789"));
    EXPECT_EQ(pane.text(), full);
    EXPECT_EQ(pane.selStart(), 100);
    EXPECT_EQ(window.otherPane(pane).text(), full);
    EXPECT_FALSE(t.changed(window.slot()));
    ASSERT_EQ(t.ui.messages.size(), 1);
    EXPECT_EQ(t.ui.messages.first().text,
              QStringLiteral("SORRY TEXT SPACE SHORTAGE\rSAVE WORK NOW!!!!\rAND CONTINUE EDITING IN A WORD PROCESSOR"));

    // Five characters reach the limit exactly, which is still allowed and brings no second
    // message.
    pane.setSelText(QStringLiteral("12345"));
    EXPECT_EQ(pane.length(), TextSpaceLimit);
    EXPECT_EQ(t.ui.messages.size(), 1);
}

TEST_F(DocumentWindows, SelectingExactlyOneLineEndSelectsNothing)
{
    t.openWindow(QStringLiteral("ab\r\ncd"));
    t.pane().setSelStart(2);
    // Positions 2 and 3 are the "\r\n" alone. One character more, and the same line end is
    // selected along with the "c".
    t.pane().setSelLength(2);
    EXPECT_EQ(t.pane().selLength(), 0);
    t.pane().setSelLength(3);
    EXPECT_EQ(t.pane().selText(), QStringLiteral("\r\nc"));
}

TEST_F(DocumentWindows, SwitchingWordWrapKeepsTheTextAndTheCaret)
{
    DocumentWindow& window = t.openWindow(QStringLiteral("<p>one</p>"));
    // Set in the wrapped pane, the caret has to turn up in the other one after the switch.
    window.paneFor(true).setSelStart(4);
    ApplyWordWrap(t.editor, false);
    EXPECT_TRUE(window.Text1().isVisible());
    EXPECT_FALSE(window.text2().isVisible());
    EXPECT_EQ(window.visiblePane().text(), QStringLiteral("<p>one</p>"));
    EXPECT_EQ(window.visiblePane().selStart(), 4);
}

TEST_F(DocumentWindows, ClosingTheOnlyWindowEmptiesTheFrameAndRemembersTheToolbar)
{
    t.state.frame.setToolbarVisible(true);
    // The setting and the toolbar disagree on purpose: closing must store the visible state before
    // it hides the toolbar.
    t.state.settings.ShowToolbar = false;
    DocumentWindow& window = t.openWindow(QString(), QStringLiteral("/web/site/index.htm"));
    ASSERT_EQ(t.state.frame.fileNamePanel(), QStringLiteral("index.htm"));
    UnloadDocumentWindow(t.editor, window);
    EXPECT_EQ(t.state.frame.fileNamePanel(), QString());
    EXPECT_EQ(t.state.frame.changeLabel(), QString());
    EXPECT_TRUE(t.state.settings.ShowToolbar);
    EXPECT_FALSE(t.state.frame.toolbarVisible());
    EXPECT_EQ(t.state.frame.tabCaptions(), QStringList{QString()});
    EXPECT_EQ(t.state.frame.caption(), QStringLiteral("Quorbel HTML "));
    EXPECT_EQ(t.state.documents.openCount(), 0);
    EXPECT_TRUE(t.state.documents.slot(window.slot()).closed);
    EXPECT_TRUE(t.frame.views.empty());
}

TEST_F(DocumentWindows, ClosingTheMiddleWindowShiftsTheTabsAndActivatesItsSuccessor)
{
    t.openWindow(QString(), QStringLiteral("/web/a.htm"));
    DocumentWindow& middle = t.openWindow(QString(), QStringLiteral("/web/b.htm"));
    t.openWindow(QString(), QStringLiteral("/web/c.htm"));
    ActivateDocumentWindow(t.editor, middle);
    CloseActiveWindow(t.editor);
    EXPECT_EQ(t.state.frame.tabCaptions(), (QStringList{QStringLiteral("/web/a.htm"), QStringLiteral("/web/c.htm")}));
    // Slots are not renumbered: c.htm keeps slot 3 while its tab moves from 2 to 1. The next free
    // slot is 4, not the closed slot 2.
    EXPECT_EQ(t.state.documents.activeIndex, 3);
    EXPECT_EQ(t.state.frame.currentTab(), 1);
    EXPECT_EQ(t.state.documents.FindFreeSlot(), 4);
}

TEST_F(DocumentWindows, ActivationShowsTheFileNameAndTheWindowsChangeState)
{
    DocumentWindow& first = t.openWindow(QString(), QStringLiteral("/web/site/index.htm"));
    t.pane().typeText(QStringLiteral("x"));
    t.openWindow(QString(), QStringLiteral("/web/other.htm"));
    EXPECT_EQ(t.state.frame.fileNamePanel(), QStringLiteral("other.htm"));
    EXPECT_EQ(t.state.frame.changeLabel(), ChangeState::UnChanged);
    // other.htm itself is unchanged; index.htm still has unsaved typing.
    EXPECT_TRUE(t.state.frame.buttonEnabled(ButtonKey::SaveAll));
    ActivateDocumentWindow(t.editor, first);
    EXPECT_EQ(t.state.frame.fileNamePanel(), QStringLiteral("index.htm"));
    EXPECT_EQ(t.state.frame.changeLabel(), ChangeState::Changed);
    EXPECT_EQ(t.state.frame.currentTab(), 0);
}

TEST_F(DocumentWindows, TheMouseActivatesAWindowOnlyWhenAskedTo)
{
    t.openWindow();
    t.openWindow();
    // The second window is active at this point, so a move over the first shows whether the
    // setting is heeded.
    PaneMouseMoved(t.editor, 1);
    EXPECT_EQ(t.state.documents.activeIndex, 2);
    t.state.settings.AutoActivateUnderMouse = true;
    PaneMouseMoved(t.editor, 1);
    EXPECT_EQ(t.state.documents.activeIndex, 1);
}

} // namespace
