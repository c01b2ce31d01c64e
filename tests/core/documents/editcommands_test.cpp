/*
 * Runs shared tables of editing cases (edit commands, search, replace all) against the in-memory
 * pane, each case as a test of its own through runEditingCase. The separate tests below cover
 * undoing a deletion, going to a line and repainting.
 */
#include "core/base/program/programstate.h"
#include "core/documents/editcommands.h"
#include "core/documents/undo.h"
#include "editingcases.h"
#include "markedpane.h"
#include "testeditor.h"

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

class EditingOnTheMemoryPane : public ::testing::TestWithParam<EditingCase>
{
protected:
    TestEditor t;
};

TEST_P(EditingOnTheMemoryPane, LeavesThePaneAsDescribed)
{
    runEditingCase(t, GetParam());
}

INSTANTIATE_TEST_SUITE_P(EditCommands, EditingOnTheMemoryPane, ::testing::ValuesIn(editCommandCases()), EditingCaseName());
INSTANTIATE_TEST_SUITE_P(Search, EditingOnTheMemoryPane, ::testing::ValuesIn(searchCases()), EditingCaseName());
INSTANTIATE_TEST_SUITE_P(ReplaceAll, EditingOnTheMemoryPane, ::testing::ValuesIn(replaceCases()), EditingCaseName());

// Deleting takes a snapshot first, even when there is nothing to delete, like every change.
TEST(EditCommands, DeletingCanBeUndone)
{
    // Each command gets a fresh editor. The "|" marks the caret, so the comparison after undoing
    // covers its place as well as the text.
    for (auto command : {DeleteAtCaret, DeleteCurrentLine}) {
        TestEditor t;
        t.openMarked(QStringLiteral("ab\r\nc|d\r\nef"));
        command(t.editor);
        EXPECT_TRUE(t.changed(1));
        UndoLast(t.editor);
        EXPECT_EQ(marked(t.pane()), QStringLiteral("ab\r\nc|d\r\nef"));
    }
}

TEST(EditCommands, GotoLineAsksWhereToAndLeavesTheDocumentUnchanged)
{
    TestEditor t;
    t.openWindow(QStringLiteral("ab\r\ncd\r\n"));
    // Without this the focus check below would prove nothing.
    t.pane().clearFocus();
    t.ui.answerInput(QStringLiteral("2"));
    GotoLine(t.editor);
    EXPECT_EQ(t.ui.inputPrompts, QStringList{QStringLiteral("Goto which line ?")});
    EXPECT_EQ(t.ui.inputTitles, QStringList{QStringLiteral("Goto Line ?")});
    EXPECT_EQ(t.pane().selStart(), 4);
    EXPECT_TRUE(t.pane().hasFocus());
    EXPECT_FALSE(t.changed(1));
    // Moving the caret is no change and takes no snapshot.
    EXPECT_EQ(t.state.documents.window(1)->undoStack().count(), 0);
}

TEST(EditCommands, RefreshPaintsTheActiveWindowAgain)
{
    TestEditor t;
    t.openWindow();
    t.openWindow();
    RefreshWindow(t.editor);
    // Views are looked up by slot; the second window is the active one.
    EXPECT_EQ(t.frame.views.at(1)->repaints, 0);
    EXPECT_EQ(t.frame.views.at(2)->repaints, 1);
}

} // namespace
