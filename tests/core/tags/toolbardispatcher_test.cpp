/*
 * Presses toolbar buttons through the dispatcher on an open page and checks the text, the
 * selection, the focus and the undo stack. For a key with a command, other than undo, a press
 * clears the current tag pair and takes a snapshot before the command runs, and gives the focus
 * back to the pane unless the command ends as stopped. Inserting buttons also leave their tags in
 * the shared state as the last tag pair, which Repeat inserts again. Settings have to be in place
 * before the press that depends on them.
 */
#include "core/base/commands/buttonkeys.h"
#include "core/app/appcommands.h"
#include "core/base/commands/snapshot.h"
#include "core/documents/undo.h"
#include "core/tags/toolbardispatcher.h"
#include "core/tags/toolbars.h"
#include "testeditor.h"
#include "namedcase.h"

#include <gtest/gtest.h>

#include <optional>

using namespace qhtml;
using namespace qhtml::test;

namespace {

using qhtml::test::PrintTo;

// The ten digits make offsets easy to read: "hello" covers 10 to 14 and "world" starts at 16.
const QString Sample = QStringLiteral("0123456789hello world");

// The editor with the sample open and "hello" (offset 10, five characters) selected.
struct ToolbarFixture
{
    explicit ToolbarFixture(bool keep = true, bool ask = false)
    {
        t.state.settings.KeepSelectedText = keep;
        t.state.settings.AskForComment = ask;
        t.openWindow(Sample);
        select(10, 5);
    }

    void select(int start, int length)
    {
        t.pane().setSelStart(start);
        t.pane().setSelLength(length);
    }
    // Searched for because an earlier button moves it: after Bold on "hello" it starts at 23,
    // after Delete at 11.
    void selectWorld() { select(int(t.pane().text().indexOf(QStringLiteral("world"))), 5); }
    void press(const QString& key) { dispatcher.press(t.editor, key); }
    QString text() { return t.pane().text(); }
    // Window 1 is the one opened by the constructor.
    int undoCount() { return t.state.documents.window(1)->undoStack().count(); }

    TestEditor t;
    ToolbarDispatcher dispatcher{ProgramCommands()};
};

TEST(ToolbarButtons, InsertTheirTagsInTheTagCase)
{
    struct Case
    {
        QString key;
        bool upper;
        QString text;
        int selStart;
        int selLength;
    };
    // The selection start is 10 plus the length of the start tag: 13 after the three characters of
    // a B tag, 18 after the eight of CENTER. A line break has no end tag and replaces the
    // selection, so the caret stands behind its four characters, at 14.
    const Case cases[] = {
        {ButtonKey::Bold, true, QStringLiteral("0123456789<B>hello</B> world"), 13, 5},
        {ButtonKey::Italics, false, QStringLiteral("0123456789<i>hello</i> world"), 13, 5},
        {ButtonKey::Paragraph, true, QStringLiteral("0123456789<P>hello</P> world"), 13, 5},
        {ButtonKey::Paragraph, false, QStringLiteral("0123456789<p>hello</p> world"), 13, 5},
        {ButtonKey::Center, true, QStringLiteral("0123456789<CENTER>hello</CENTER> world"), 18, 5},
        {ButtonKey::LineBreak, true, QStringLiteral("0123456789<BR> world"), 14, 0},
        {ButtonKey::LineBreak, false, QStringLiteral("0123456789<br> world"), 14, 0},
        {ButtonKey::Delete, true, QStringLiteral("0123456789 world"), 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        ToolbarFixture f;
        f.t.state.settings.UppercaseTags = c.upper;
        // Takes the focus away first, so that finding it on the pane afterwards proves the press
        // put it there.
        f.t.pane().clearFocus();
        f.press(c.key);
        EXPECT_EQ(f.text(), c.text);
        EXPECT_EQ(f.t.pane().selStart(), c.selStart);
        EXPECT_EQ(f.t.pane().selLength(), c.selLength);
        EXPECT_TRUE(f.t.pane().hasFocus());
    }
}

TEST(ToolbarButtons, TheCenterButtonHonoursParagraphAlign)
{
    ToolbarFixture f;
    // With this setting the attribute goes into the start tag only; the end tag is a plain closing
    // P.
    f.t.state.settings.UseParagraphAlign = 1;
    f.press(ButtonKey::Center);
    EXPECT_EQ(f.text(), QStringLiteral("0123456789<P ALIGN=CENTER>hello</P> world"));
}

// A first button on "hello", then Repeat Last Tag on "world".
struct RepeatCase
{
    // Becomes the last part of the test's name. GoogleTest accepts only letters, digits and
    // underscores there, and each name once per suite.
    const char* name;
    // Without a value no button is pressed before Repeat, so there is no last tag.
    std::optional<QString> first;
    bool upperAfterwards;
    QString text;
    QString selected; // what is selected after the repeat
};

class RepeatLastTag : public ::testing::TestWithParam<RepeatCase>
{
};

TEST_P(RepeatLastTag, RepeatsWhatTheLastButtonInserted)
{
    const RepeatCase& c = GetParam();
    ToolbarFixture f;
    if (c.first)
        f.press(*c.first);
    // Set between the two presses. Repeat inserts the remembered tags as they were, so a change to
    // small letters does not reach them.
    f.t.state.settings.UppercaseTags = c.upperAfterwards;
    f.selectWorld();
    f.press(ButtonKey::Repeat);
    EXPECT_EQ(f.text(), c.text);
    EXPECT_EQ(f.t.pane().selText(), c.selected);
}

// The first press relies on the default setting for capital tags, since the fixture does not set
// it. Repeating a line break replaces "world" and leaves nothing selected; after Delete, or with
// no tag yet, Repeat leaves "world" in place and selected.
INSTANTIATE_TEST_SUITE_P(
    Cases, RepeatLastTag,
    ::testing::Values(
        RepeatCase{"AfterBold", ButtonKey::Bold, true, QStringLiteral("0123456789<B>hello</B> <B>world</B>"),
                   QStringLiteral("world")},
        RepeatCase{"AfterBoldKeepsTheCaseItWasInsertedIn", ButtonKey::Bold, false,
                   QStringLiteral("0123456789<B>hello</B> <B>world</B>"), QStringLiteral("world")},
        RepeatCase{"AfterLineBreakReplacesTheSelection", ButtonKey::LineBreak, true,
                   QStringLiteral("0123456789<BR> <BR>"), QString()},
        RepeatCase{"AfterComment", ButtonKey::Comment, true,
                   QStringLiteral("0123456789<!-- hello --> <!-- world -->"), QStringLiteral("world")},
        RepeatCase{"AfterCenter", ButtonKey::Center, true,
                   QStringLiteral("0123456789<CENTER>hello</CENTER> <CENTER>world</CENTER>"), QStringLiteral("world")},
        RepeatCase{"BeforeAnyTagDoesNothing", std::nullopt, true, Sample, QStringLiteral("world")},
        RepeatCase{"AfterDeleteRepeatsNothing", ButtonKey::Delete, true, QStringLiteral("0123456789 world"),
                   QStringLiteral("world")}),
    [](const ::testing::TestParamInfo<RepeatCase>& info) { return info.param.name; });

TEST(ToolbarButtons, RepeatWithoutKeepSelectedTextLeavesTheCaretAfterTheEndTag)
{
    ToolbarFixture f(false);
    f.press(ButtonKey::Italics);
    // Selects the "0". With three characters of start tag, one of text and four of end tag, the
    // caret has to land at 8.
    f.select(0, 1);
    f.press(ButtonKey::Repeat);
    EXPECT_TRUE(f.text().startsWith(QStringLiteral("<I>0</I>1")));
    EXPECT_EQ(f.t.pane().selStart(), 8);
    EXPECT_EQ(f.t.pane().selLength(), 0);
}

// The Comment button on "hello", or with the caret at offset 10 when nothing is selected.
struct CommentCase
{
    const char* name;
    bool selected;
    bool keep;
    bool ask;
    // No value means that no question may come up; a null string stands for a cancelled question,
    // which still counts as asked.
    std::optional<QString> answer; // what the input box gives, when it is asked
    QString text;
    int selStart;
    int selLength;
};

class CommentButton : public ::testing::TestWithParam<CommentCase>
{
};

TEST_P(CommentButton, TurnsTheTextIntoAComment)
{
    const CommentCase& c = GetParam();
    ToolbarFixture f(c.keep, c.ask);
    if (!c.selected)
        f.select(10, 0);
    if (c.answer)
        f.t.ui.answerInput(*c.answer);
    f.press(ButtonKey::Comment);
    EXPECT_EQ(f.text(), c.text);
    EXPECT_EQ(f.t.pane().selStart(), c.selStart);
    EXPECT_EQ(f.t.pane().selLength(), c.selLength);
    // A selection is never asked about in these cases, even with AskForComment on; only a bare
    // caret with that setting brings up the input box.
    EXPECT_EQ(f.t.ui.inputPrompts.size(), c.answer ? 1 : 0);
    if (c.answer) {
        EXPECT_EQ(f.t.ui.inputPrompts.front(), QStringLiteral("Enter a Comment"));
        EXPECT_EQ(f.t.ui.inputTitles.front(), QStringLiteral("Comment ?"));
    }
    const TagPair markers{QStringLiteral("<!-- "), QStringLiteral(" -->")};
    // The markers are remembered for Repeat only when something was inserted; a cancelled question
    // leaves the last pair empty.
    EXPECT_EQ(f.t.state.tags.lastTagPair, f.text() != Sample ? markers : TagPair());
}

// The start marker has five characters, so the comment's text begins at 15. Without
// KeepSelectedText the caret goes to 20, behind "hello" but still before the end marker, unlike
// Repeat, which goes past the end tag. AskForComment selects the text whatever KeepSelectedText
// says.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommentButton,
    ::testing::Values(
        CommentCase{"SelectionKeptSelected", true, true, false, std::nullopt,
                    QStringLiteral("0123456789<!-- hello --> world"), 15, 5},
        CommentCase{"SelectionWithoutKeepLeavesTheCaretAfterIt", true, false, false, std::nullopt,
                    QStringLiteral("0123456789<!-- hello --> world"), 20, 0},
        CommentCase{"SelectionIsSelectedAgainWhenAskForCommentIsOn", true, false, true, std::nullopt,
                    QStringLiteral("0123456789<!-- hello --> world"), 15, 5},
        CommentCase{"NoSelectionPutsTheCaretBetweenTheMarkers", false, true, false, std::nullopt,
                    QStringLiteral("0123456789<!--  -->hello world"), 15, 0},
        CommentCase{"NoSelectionAsksAndSelectsTheAnswer", false, false, true, QStringLiteral("note"),
                    QStringLiteral("0123456789<!-- note -->hello world"), 15, 4},
        CommentCase{"ACancelledQuestionInsertsNothing", false, true, true, QString(), Sample, 10, 0}),
    [](const ::testing::TestParamInfo<CommentCase>& info) { return info.param.name; });

TEST(ToolbarDispatch, UndoTakesNoSnapshotFirst)
{
    ToolbarFixture f;
    // Puts the sample on the undo stack by hand. If the press took a snapshot of its own, undo
    // would only bring back "changed" and leave one entry on the stack.
    TakeSnapshot(f.t.editor);
    f.t.pane().setText(QStringLiteral("changed"));
    f.press(ButtonKey::Undo);
    EXPECT_EQ(f.text(), Sample);
    EXPECT_EQ(f.undoCount(), 0);
}

TEST(ToolbarDispatch, EveryOtherButtonTakesASnapshotBeforeItsCommand)
{
    // Serves only to ask which keys have a command; the presses go through a fresh fixture for
    // each button, so no button sees another's changes.
    const ToolbarDispatcher dispatcher{ProgramCommands()};
    // These ask for a file first; opening and saving have tests of their own.
    const QStringList asksForAFile{ButtonKey::Open, ButtonKey::Save, ButtonKey::SaveAll};
    for (const auto* buttons : {&FileToolbarButtons(), &TagToolbarButtons()}) {
        for (const ToolbarButton& button : *buttons) {
            if (button.key == ButtonKey::Undo || !dispatcher.handles(button.key) || asksForAFile.contains(button.key))
                continue;
            SCOPED_TRACE(button.key.toStdString());
            ToolbarFixture f;
            // Gives Paste something to insert.
            f.t.ui.clipboard = QStringLiteral("pasted");
            f.press(button.key);
            // At least one and not exactly one, because a command may take further snapshots
            // itself.
            ASSERT_GE(f.undoCount(), 1);
            // Undoing down to the oldest snapshot must give the state before the command, with its
            // selection, which shows that the first snapshot came before any change.
            while (f.undoCount() > 0)
                UndoLast(f.t.editor);
            EXPECT_EQ(f.text(), Sample);
            EXPECT_EQ(f.t.pane().selText(), QStringLiteral("hello"));
        }
    }
}

TEST(ToolbarDispatch, AKeyWithoutACommandDoesNothing)
{
    ToolbarFixture f;
    // A mark that the start of a normal press would clear. It survives here, so an unknown key is
    // turned away before anything is touched.
    f.t.state.tags.tagPair = {QStringLiteral("<x>"), QStringLiteral("</x>")};
    f.press(QStringLiteral("nosuchbutton"));
    EXPECT_EQ(f.undoCount(), 0);
    EXPECT_EQ(f.t.state.tags.tagPair.StartTag, QStringLiteral("<x>"));
}

TEST(ToolbarDispatch, EveryButtonHasACommand)
{
    QStringList withoutCommand;
    for (const auto* buttons : {&FileToolbarButtons(), &TagToolbarButtons()}) {
        for (const ToolbarButton& button : *buttons) {
            // Gaps cannot be pressed and need no command.
            const bool gap = button.style == ButtonStyle::Separator || button.style == ButtonStyle::Placeholder;
            if (!gap && !ProgramCommands().contains(button.key))
                withoutCommand << button.key;
        }
    }
    EXPECT_TRUE(withoutCommand.isEmpty()) << withoutCommand.join(u' ').toStdString();
}

TEST(ToolbarDispatch, ACommandRunsAfterThePreambleAndMayKeepTheFocusAway)
{
    for (const CommandEnd end : {CommandEnd::Finished, CommandEnd::Stopped}) {
        ToolbarFixture f;
        f.t.state.tags.tagPair = {QStringLiteral("<x>"), QStringLiteral("</x>")};
        // Starts with a value that differs from an empty pair, so the later comparison also proves
        // that the command ran.
        TagPair seen{QStringLiteral("unset"), QString()};
        int snapshotsSeen = 0;
        CommandTable commands;
        // The command records the state it finds, then drops the focus. Only the dispatcher can
        // bring it back, which it does for Finished and not for Stopped.
        commands.add({ButtonKey::HorizontalRule, QString(), QString(), [&](Editor&) {
                          seen = f.t.state.tags.tagPair;
                          snapshotsSeen = f.undoCount();
                          f.t.pane().clearFocus();
                          return end;
                      }});
        ToolbarDispatcher(commands).press(f.t.editor, ButtonKey::HorizontalRule);
        EXPECT_EQ(seen, TagPair());
        EXPECT_EQ(snapshotsSeen, 1);
        EXPECT_EQ(f.t.pane().hasFocus(), end == CommandEnd::Finished);
    }
}

} // namespace
