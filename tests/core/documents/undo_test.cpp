/*
 * Checks the undo and redo history of document windows by typing into a test pane and taking steps
 * back. The parameterised scenarios start from the text "x" with the caret behind it, run one
 * action and compare text, undo controls and message count. The separate tests cover what redo
 * restores and that history belongs to a window.
 */
#include "core/base/commands/buttonkeys.h"
#include "core/base/commands/snapshot.h"
#include "core/documents/documentwindows.h"
#include "core/documents/undo.h"
#include "testeditor.h"
#include "namedcase.h"

#include <gtest/gtest.h>

#include <functional>

using namespace qhtml;
using namespace qhtml::test;

namespace {

using qhtml::test::PrintTo;

// One scenario: what the author does, then what the pane and the controls show.
struct UndoCase
{
    // Becomes the last part of the test's name, so it has to be unique in the list and may hold
    // only letters, digits and underscores.
    const char* name;
    std::function<void(TestEditor&)> act;
    QString text;
    // Compared with the toolbar button and with the window's menu item, which have to agree.
    bool undoEnabled;
    int messages = 0;
};

// Calls UndoLast as often as asked, even when the history has run out, so a scenario can go one
// step too far.
void typeAndUndo(TestEditor& t, const QString& typed, int undos)
{
    t.pane().typeText(typed);
    for (int i = 0; i < undos; ++i)
        UndoLast(t.editor);
}

class Undo : public ::testing::TestWithParam<UndoCase>
{
};

TEST_P(Undo, Scenario)
{
    const UndoCase& c = GetParam();
    TestEditor t;
    t.openWindow(QStringLiteral("x"));
    t.pane().setSelStart(1);
    c.act(t);
    EXPECT_EQ(t.pane().text(), c.text);
    EXPECT_EQ(t.state.frame.buttonEnabled(ButtonKey::Undo), c.undoEnabled);
    EXPECT_EQ(t.state.documents.window(1)->undoItemEnabled(), c.undoEnabled);
    EXPECT_EQ(t.ui.messages.size(), c.messages);
}

// A snapshot holds the text before a key. Typing "abcdefg" would give seven, "x" up to "xabcdef";
// with six kept, "x" drops out, so the oldest step leads to "xa" and the seventh undo changes
// nothing. In "a b" the space adds no snapshot, so two undos lead back to "x".
INSTANTIATE_TEST_SUITE_P(
    Cases, Undo,
    ::testing::Values(
        UndoCase{"ThreeUndosTakeBackThreeKeys", [](TestEditor& t) { typeAndUndo(t, QStringLiteral("abc"), 3); },
                 QStringLiteral("x"), false},
        UndoCase{"AFourthUndoOnlyDisablesUndo", [](TestEditor& t) { typeAndUndo(t, QStringLiteral("abc"), 4); },
                 QStringLiteral("x"), false},
        UndoCase{"ASpaceTakesNoSnapshot", [](TestEditor& t) { typeAndUndo(t, QStringLiteral("a b"), 2); },
                 QStringLiteral("x"), false},
        UndoCase{"OnlyTheSixNewestSnapshotsStay", [](TestEditor& t) { typeAndUndo(t, QStringLiteral("abcdefg"), 7); },
                 QStringLiteral("xa"), false},
        UndoCase{"AnUnchangedTextIsNotRecordedTwiceOnceTwoAreHeld",
                 [](TestEditor& t) {
                     // Typing leaves the snapshots "x" and "xa". The first TakeSnapshot adds
                     // "xab", the second finds the same text and adds nothing. Two undos then give
                     // "xab" and "xa", and "x" remains, so undo stays enabled.
                     t.pane().typeText(QStringLiteral("ab"));
                     TakeSnapshot(t.editor);
                     TakeSnapshot(t.editor);
                     UndoLast(t.editor);
                     UndoLast(t.editor);
                 },
                 QStringLiteral("xa"), true},
        UndoCase{"RedoWithoutUndoSaysSo", [](TestEditor& t) { RedoLast(t.editor); }, QStringLiteral("x"), false, 1}),
    [](const ::testing::TestParamInfo<UndoCase>& info) { return info.param.name; });

TEST(UndoRedo, RedoRestoresTextAndSelectionOnce)
{
    TestEditor t;
    t.openWindow(QStringLiteral("hello world"));
    t.pane().setSelStart(6);
    t.pane().setSelLength(5);
    t.pane().type(u'X');
    // Moves the selection after typing. Undo has to store this one, 2 and 3, for redo to bring
    // back, and not the selection from before the key.
    t.pane().setSelStart(2);
    t.pane().setSelLength(3);
    UndoLast(t.editor);
    EXPECT_EQ(t.pane().text(), QStringLiteral("hello world"));
    EXPECT_EQ(t.pane().selStart(), 6);
    EXPECT_EQ(t.pane().selLength(), 5);
    EXPECT_TRUE(t.state.documents.window(1)->redoItemEnabled());

    RedoLast(t.editor);
    EXPECT_EQ(t.pane().text(), QStringLiteral("hello X"));
    EXPECT_EQ(t.pane().selStart(), 2);
    EXPECT_EQ(t.pane().selLength(), 3);
    EXPECT_FALSE(t.state.documents.window(1)->redoItemEnabled());

    // The redo is used up, so this one changes nothing but the messages. The undo after it still
    // works, because the first redo gave the undo step back.
    RedoLast(t.editor);
    EXPECT_EQ(t.ui.messageTexts(), QStringList{QStringLiteral("No more Redo`s")});
    UndoLast(t.editor);
    EXPECT_EQ(t.pane().text(), QStringLiteral("hello world"));
}

TEST(UndoRedo, HistoryAndRedoBelongToTheirWindow)
{
    TestEditor t;
    DocumentWindow& a = t.openWindow(QStringLiteral("a"));
    t.pane().setSelStart(1);
    t.pane().type(u'1');
    DocumentWindow& b = t.openWindow(QStringLiteral("b"));
    // Window b is active and has no history, so nothing happens, although window a has a step to
    // take back.
    UndoLast(t.editor);
    EXPECT_EQ(t.paneOf(b.slot()).text(), QStringLiteral("b"));
    ActivateDocumentWindow(t.editor, a);
    UndoLast(t.editor);
    EXPECT_EQ(t.paneOf(a.slot()).text(), QStringLiteral("a"));
    EXPECT_TRUE(a.redoItemEnabled());
    EXPECT_FALSE(b.redoItemEnabled());
    // Undoing back to the opening text does not clear the changed flag.
    EXPECT_TRUE(t.changed(a.slot()));
}

} // namespace
