/*
 * Drives the find and replace commands against a test editor and checks what they leave in the
 * pane, the tool windows, the message list and the search state. Texts are written with marks: "|"
 * is the caret and "[...]" the selection, both when a pane is filled and when it is compared. The
 * commands hand values to each other through t.state.search: the dialogs set FirstFind, a search
 * uses it up and records LastFindPos, and the next search goes on from there. Tests that skip the
 * dialog therefore set FirstFind themselves.
 */
#include "core/base/program/programstate.h"
#include "core/documents/documentcontroller.h"
#include "core/documents/documentwindows.h"
#include "core/documents/search.h"
#include "core/documents/searchdialogs.h"
#include "core/documents/undo.h"
#include "markedpane.h"
#include "testeditor.h"

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

class FindAndReplace : public ::testing::Test
{
protected:
    void open(const QString& marked) { t.openMarked(marked); }

    // GoogleTest builds a new fixture object for each test, so search text, direction and
    // FirstFind do not leak from one test into the next.
    TestEditor t;
};

TEST_F(FindAndReplace, TheFindDialogStartsFromTheSelectionOrTheTextSearchedLast)
{
    t.state.search.FindText = QStringLiteral("old");
    t.state.search.MatchCase = true;
    t.state.search.FindDirection = SearchDirection::Up;
    open(QStringLiteral("a|bc"));
    // With a caret and no selection, the text comes from the state, here "old". Case and direction
    // come from the state as well.
    EXPECT_EQ(findDialogFields(t.editor), (SearchFields{QStringLiteral("old"), true, SearchDirection::Up}));
    setMarked(t.pane(), QStringLiteral("a[bc]"));
    EXPECT_EQ(findDialogFields(t.editor), (SearchFields{QStringLiteral("bc"), true, SearchDirection::Up}));
    // The Replace dialog shares text and case with Find but not the direction: the stored Up is
    // ignored and AllDocument is offered.
    EXPECT_EQ(replaceDialogFields(t.editor), (SearchFields{QStringLiteral("bc"), true, SearchDirection::AllDocument}));
}

// A dialog opened by its command starts afresh, even when it was open.
TEST_F(FindAndReplace, TheCommandsOpenTheirDialogAfreshAndTheNextSearchIgnoresThePreviousPosition)
{
    open(QStringLiteral("abc"));
    OpenFindDialog(t.editor);
    EXPECT_TRUE(t.frame.toolWindowOpen(ToolWindow::Find));
    // The close is counted although no dialog was open before: the command closes first and opens
    // afterwards, which gives the fresh start.
    EXPECT_EQ(t.frame.toolWindowCloses[ToolWindow::Find], 1);
    EXPECT_TRUE(t.state.search.FirstFind);
    // Put back to false by hand, so that the check after OpenReplaceDialog proves that this
    // command sets the flag itself.
    t.state.search.FirstFind = false;
    OpenReplaceDialog(t.editor);
    EXPECT_TRUE(t.frame.toolWindowOpen(ToolWindow::Replace));
    EXPECT_TRUE(t.state.search.FirstFind);
}

TEST_F(FindAndReplace, FindNextWithNothingToFindOpensTheFindDialog)
{
    open(QStringLiteral("|abc abc"));
    FindNext(t.editor);
    EXPECT_TRUE(t.frame.toolWindowOpen(ToolWindow::Find));
    // The failed attempt leaves caret and text untouched; only the dialog opens.
    EXPECT_EQ(marked(t.pane()), QStringLiteral("|abc abc"));

    // This selects the "abc" at 0; FindNext then goes on behind it and selects the one at 4.
    // Searching moves the selection and the focus but does not mark the document as changed.
    FindFromDialog(t.editor, QStringLiteral("abc"));
    FindNext(t.editor);
    EXPECT_EQ(marked(t.pane()), QStringLiteral("abc [abc]"));
    EXPECT_TRUE(t.pane().hasFocus());
    EXPECT_FALSE(t.changed(1));
}

// After the caret moved, the next search starts where it now stands.
TEST_F(FindAndReplace, ASearchAfterTheCaretMovedStartsThere)
{
    open(QStringLiteral("|abc abc abc"));
    FindFromDialog(t.editor, QStringLiteral("abc"));
    // The first search selected 0 to 3. Position 5 lies inside the second "abc", which starts at
    // 4, so the next whole occurrence is at 8. Going on from the old hit would have selected the
    // one at 4.
    t.pane().setSelStart(5);
    FindNext(t.editor);
    EXPECT_EQ(marked(t.pane()), QStringLiteral("abc abc [abc]"));
}

TEST_F(FindAndReplace, TheDialogsKeepTheCaseAndDirectionClickedAndCancelKeepsTheirText)
{
    ChooseSearchDirection(t.editor, SearchDirection::Up);
    ChooseMatchCase(t.editor, true);
    EXPECT_EQ(t.state.search.FindDirection, SearchDirection::Up);
    EXPECT_TRUE(t.state.search.MatchCase);
    // Cancel stores both of its arguments: the typed text, and false over the true that
    // ChooseMatchCase stored just before.
    CancelSearchDialog(t.editor, QStringLiteral("typed"), false);
    EXPECT_EQ(t.state.search.FindText, QStringLiteral("typed"));
    EXPECT_FALSE(t.state.search.MatchCase);
    EXPECT_TRUE(canSearchFor(QStringLiteral("x")));
    EXPECT_FALSE(canSearchFor(QString()));
}

TEST_F(FindAndReplace, AFocusedPaneBringsAnOpenFindDialogToTheFront)
{
    open(QStringLiteral("abc"));
    PaneGotFocus(t.editor, 1);
    // Without an open Find window the focus raises nothing. The count of 1 further down shows that
    // opening the window is not itself counted as a raise.
    EXPECT_EQ(t.frame.toolWindowRaises[ToolWindow::Find], 0);
    OpenFindDialog(t.editor);
    PaneGotFocus(t.editor, 1);
    EXPECT_EQ(t.frame.toolWindowRaises[ToolWindow::Find], 1);
}

TEST_F(FindAndReplace, ReplaceAllReportsWithTheIconsOfItsMessages)
{
    open(QStringLiteral("|aaa"));
    OpenReplaceDialog(t.editor);
    ReplaceAll(t.editor, {QStringLiteral("a"), QStringLiteral("b"), SearchDirection::AllDocument, false});
    ReplaceAll(t.editor, {QStringLiteral("a"), QStringLiteral("b"), SearchDirection::AllDocument, false});
    EXPECT_EQ(t.ui.messageTexts(), (QStringList{QStringLiteral("Replaced  2 times...."), QStringLiteral("Text not found!")}));
    // An assertion that ends the test, because at(0) and at(1) below need both entries to exist.
    ASSERT_EQ(t.ui.messages.size(), 2);
    EXPECT_EQ(t.ui.messages.at(0).icon, MessageIcon::Information);
    EXPECT_EQ(t.ui.messages.at(1).icon, MessageIcon::Question);
    EXPECT_EQ(t.ui.messages.at(1).caption, QStringLiteral("Quorbel HTML"));
    EXPECT_EQ(t.state.search.FindText, QStringLiteral("a"));
}

// The Replace dialog shows "All Document" when it opens; Replace All goes the way the dialog shows.
TEST_F(FindAndReplace, ReplaceAllGoesTheWayTheDialogShows)
{
    open(QStringLiteral("x x| x"));
    OpenReplaceDialog(t.editor);
    // The direction is read from the fields the dialog would show, not written out, so the test
    // breaks if the dialog and the command disagree. The caret stands after the second "x", and
    // the occurrences on both sides of it are replaced.
    ReplaceAll(t.editor, {QStringLiteral("x"), QStringLiteral("y"), replaceDialogFields(t.editor).direction, false});
    EXPECT_EQ(marked(t.pane()), QStringLiteral("y y y|"));
    EXPECT_EQ(t.state.search.FindDirection, SearchDirection::AllDocument);
}

TEST_F(FindAndReplace, ReplaceAllLeavesTheCaretAfterTheLastReplacementAndCanBeUndone)
{
    open(QStringLiteral("|ab ab ab"));
    // No dialog is opened here, so the flag that OpenReplaceDialog would set is set by hand; the
    // replacement clears it again.
    t.state.search.FirstFind = true;
    ReplaceAll(t.editor, {QStringLiteral("ab"), QStringLiteral("c"), SearchDirection::Down, false});
    EXPECT_EQ(marked(t.pane()), QStringLiteral("c c c|"));
    EXPECT_TRUE(t.changed(1));
    // "c c c" is 5 characters long, so the recorded position equals the caret after the last
    // replacement. It counts in the new text, not in the old one of 8 characters.
    EXPECT_EQ(t.state.search.LastFindPos, 5);
    EXPECT_FALSE(t.state.search.FirstFind);
    // A single undo takes back all three replacements and the caret position, so the whole run is
    // one step of the history.
    UndoLast(t.editor);
    EXPECT_EQ(marked(t.pane()), QStringLiteral("|ab ab ab"));
}

// A result beyond the text space changes nothing and claims no replacement.
TEST_F(FindAndReplace, ReplaceAllThatWouldOverflowThePaneChangesNothing)
{
    // The text fills the space exactly: TextSpaceLimit - 1 times "a" and one "b". Turning "b" into
    // "bb" would need one character more than the limit.
    const QString full = QString(TextSpaceLimit - 1, u'a') + u'b';
    t.openWindow(full);
    t.state.search.FirstFind = true;
    ReplaceAll(t.editor, {QStringLiteral("b"), QStringLiteral("bb"), SearchDirection::AllDocument, false});
    EXPECT_EQ(t.pane().text(), full);
    EXPECT_FALSE(t.changed(1));
    EXPECT_EQ(t.ui.messageTexts(), QStringList{TextSpaceMessage});
}

TEST_F(FindAndReplace, ReplaceAllInAllOpenDocumentsSearchesEachFromTheTopAndReturnsToTheActiveOne)
{
    open(QStringLiteral("a a|"));
    open(QStringLiteral("b"));
    open(QStringLiteral("a|"));
    // The middle window is made active so that returning to it can be told apart from staying in
    // the first or last one visited.
    ActivateDocumentWindow(t.editor, *t.state.documents.window(2));
    // Down is passed although the carets of windows 1 and 3 stand at the end of their texts. Their
    // occurrences are found all the same, since the last argument makes the search cover the open
    // documents from the top. The stored direction becomes AllDocument, and there is one message
    // per window, in window order.
    ReplaceAll(t.editor, {QStringLiteral("a"), QStringLiteral("z"), SearchDirection::Down, true});
    EXPECT_EQ(marked(t.paneOf(1)), QStringLiteral("z z|"));
    EXPECT_EQ(marked(t.paneOf(2)), QStringLiteral("|b"));
    EXPECT_EQ(marked(t.paneOf(3)), QStringLiteral("z|"));
    EXPECT_EQ(t.ui.messageTexts(),
              (QStringList{QStringLiteral("Replaced  2 times...."), QStringLiteral("Text not found!"),
                           QStringLiteral("Replaced  1 times....")}));
    EXPECT_EQ(t.state.documents.activeIndex, 2);
    EXPECT_EQ(t.state.search.FindDirection, SearchDirection::AllDocument);
}

// Upwards the search skips the character just before the caret, so a one-character text there is
// found only by the next search.
TEST_F(FindAndReplace, SearchUpLeavesAnOccurrenceThatEndsAtTheCaret)
{
    // The "a" covers offset 1 and ends at 2. Searching up from 2 misses it, while from 3 it is
    // found at 1.
    EXPECT_EQ(findOccurrence(QStringLiteral("xax"), QStringLiteral("a"), 2, SearchDirection::Up, false), -1);
    EXPECT_EQ(findOccurrence(QStringLiteral("xax"), QStringLiteral("a"), 3, SearchDirection::Up, false), 1);
    // An empty search text counts as not found and not as a match at the start position.
    EXPECT_EQ(findOccurrence(QStringLiteral("xax"), QString(), 0, SearchDirection::Down, false), -1);
}

} // namespace
