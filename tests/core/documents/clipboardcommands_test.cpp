/*
 * Each test starts from the same selection and clipboard, runs one or more commands on the active
 * window and compares the pane, the clipboard string and the undo count. Cut and paste go through
 * the undo history, whereas copy leaves it as it was. An empty selection must never wipe what the
 * clipboard already holds.
 */
#include "core/documents/clipboardcommands.h"
#include "core/documents/undo.h"
#include "testeditor.h"

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

const QString Sample = QStringLiteral("0123456789hello world");

class ClipboardCommands : public ::testing::Test
{
protected:
    // The sample with "hello" selected and "saved" on the clipboard.
    void SetUp() override
    {
        t.openWindow(Sample);
        select(10, 5);
        t.ui.clipboard = QStringLiteral("saved");
    }

    void select(int start, int length)
    {
        t.pane().setSelStart(start);
        t.pane().setSelLength(length);
    }
    // Reads window 1, the one that SetUp opens.
    int undoCount() { return t.state.documents.window(1)->undoStack().count(); }

    TestEditor t;
};

TEST_F(ClipboardCommands, CutMovesTheSelectionToTheClipboardAndUndoBringsItBack)
{
    CutSelection(t.editor);
    EXPECT_EQ(t.pane().text(), QStringLiteral("0123456789 world"));
    EXPECT_EQ(t.ui.clipboard, QStringLiteral("hello"));
    UndoLast(t.editor);
    EXPECT_EQ(t.pane().text(), Sample);
}

TEST_F(ClipboardCommands, CutWithNothingSelectedOnlyTakesASnapshot)
{
    select(10, 0);
    CutSelection(t.editor);
    EXPECT_EQ(t.pane().text(), Sample);
    EXPECT_EQ(t.ui.clipboard, QStringLiteral("saved"));
    // The snapshot is taken before the command looks at the selection, so a cut that removes
    // nothing still adds one undo step.
    EXPECT_EQ(undoCount(), 1);
}

TEST_F(ClipboardCommands, CopyLeavesTheTextAndTheUndoHistoryAlone)
{
    CopySelection(t.editor);
    EXPECT_EQ(t.ui.clipboard, QStringLiteral("hello"));
    EXPECT_EQ(t.pane().text(), Sample);
    EXPECT_EQ(undoCount(), 0);

    select(3, 0);
    CopySelection(t.editor);
    EXPECT_EQ(t.ui.clipboard, QStringLiteral("hello"));
}

TEST_F(ClipboardCommands, PasteReplacesTheSelectionAndCanBeUndone)
{
    PasteClipboard(t.editor);
    EXPECT_EQ(t.pane().text(), QStringLiteral("0123456789saved world"));
    // The caret lands behind the pasted text: 10 + 5 characters of "saved" = 15.
    EXPECT_EQ(t.pane().selStart(), 15);
    EXPECT_TRUE(t.changed(1));
    UndoLast(t.editor);
    EXPECT_EQ(t.pane().text(), Sample);
    // Undo restores the selection as well as the text.
    EXPECT_EQ(t.pane().selText(), QStringLiteral("hello"));
}

TEST_F(ClipboardCommands, PastingAClipboardWithoutTextKeepsTheSelection)
{
    // With an empty clipboard a paste must not act as a delete of the selected "hello".
    t.ui.clipboard.clear();
    PasteClipboard(t.editor);
    EXPECT_EQ(t.pane().text(), Sample);
    EXPECT_EQ(t.pane().selText(), QStringLiteral("hello"));
}

TEST_F(ClipboardCommands, AppendAddsEachSelectionToTheClipboard)
{
    AppendToClipboard(t.editor);
    select(0, 3);
    AppendToClipboard(t.editor);
    // Text is added at the end in the order of the calls, with no separator.
    EXPECT_EQ(t.ui.clipboard, QStringLiteral("savedhello012"));
    EXPECT_EQ(t.pane().text(), Sample);

    select(4, 0);
    AppendToClipboard(t.editor);
    EXPECT_EQ(t.ui.clipboard, QStringLiteral("savedhello012"));
}

} // namespace
