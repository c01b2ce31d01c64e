/*
 * Runs the text transforms by command key against an in-memory pane and checks text, caret,
 * selection, messages, settings and undo. A test opens a window with a selection, queues answers
 * for the question, input box or sort dialog the command will bring up, runs the key and compares.
 * Answers have to be in place before the run, since the command asks for them while it runs. Tests
 * that loop over cases build a fresh editor for each, so settings, messages and undo history do
 * not carry over. The last test holds the transforms to one shared rule: a single undo restores
 * the text.
 */
#include "core/app/appcommands.h"
#include "core/base/commands/activepane.h"
#include "core/base/commands/commandkeys.h"
#include "core/base/commands/commandtable.h"
#include "core/base/commands/markers.h"
#include "core/base/program/settingsfile.h"
#include "core/documents/documentcontroller.h"
#include "core/documents/undo.h"
#include "core/transforms/sortlines.h"
#include "qstringprinter.h"
#include "testeditor.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>

using namespace qhtml;
using namespace qhtml::test;

namespace {

const Message EmptySelection{QStringLiteral("Only Works With Selected Text!"), QStringLiteral("No Selected Text!"),
                             MessageIcon::Information, MessageButtons::Ok};
const Message OperationCompleted{QStringLiteral("Operation completed"), QStringLiteral("Done!"),
                                 MessageIcon::Information, MessageButtons::Ok};

class TransformCommands : public ::testing::Test
{
protected:
    // A window holding text with the given stretch selected.
    MemoryPane& open(const QString& text, int selStart = 0, int selLength = 0)
    {
        t.openWindow(text);
        t.pane().setSelStart(selStart);
        t.pane().setSelLength(selLength);
        return t.pane();
    }

    void run(const QString& key) { ProgramCommands().run(t.editor, key); }

    // Counts the undo entries of the active window, so a test can tell whether a command took one.
    int snapshots() { return ActiveWindow(t.editor)->undoStack().count(); }

    // The sort dialog stand-in: records the lines it was shown and gives order.
    void sortDialogGives(std::optional<SortOrder> order)
    {
        // The handler captures the fixture and writes to its shownLines, so it serves runs within
        // the same test. Returning no order stands for a cancelled dialog.
        t.ui.dialogs.set<Dialog::SortLines>([this, order](Editor&, const QStringList& lines) {
            shownLines = lines;
            return order;
        });
    }

    TestEditor t;
    // Empty until the dialog is brought up, which tells a dialog not shown from one shown with no
    // lines.
    std::optional<QStringList> shownLines;
};

TEST_F(TransformCommands, FormatAllHtmlLaysOutThePageAndKeepsTheCaretNumber)
{
    MemoryPane& pane = open(QStringLiteral("<table><tr><td>a</td></tr></table>"), 7, 3);
    run(CommandKey::FormatAllHtml);
    EXPECT_EQ(pane.text(), QStringLiteral("    <TABLE>\r\n        <TR>\r\n            <TD>a</TD>\r\n        </TR>\r\n    </TABLE>"));
    // The caret keeps its number, not its place in the markup: offset 7 was just behind the table
    // tag and now falls inside it, since four blanks were put in front. The selection of 3 is
    // dropped.
    EXPECT_EQ(pane.selStart(), 7);
    EXPECT_EQ(pane.selLength(), 0);
    EXPECT_EQ(t.ui.messages, (QList<Message>{{QStringLiteral("Formatting Completed!"), QStringLiteral("Done!"),
                                              MessageIcon::Information, MessageButtons::Ok}}));
    EXPECT_TRUE(pane.hasFocus());
}

TEST_F(TransformCommands, FormatAllHtmlBeyondTheTextSpaceLeavesThePageAndClaimsNothing)
{
    // Four characters a tag, repeated a quarter of the limit, so the page itself fits; laying it
    // out adds blanks and line ends, which take it beyond. The one message expected is the
    // shortage, without the completion message.
    const QString page = QStringLiteral("<td>").repeated(TextSpaceLimit / 4);
    MemoryPane& pane = open(page);
    run(CommandKey::FormatAllHtml);
    EXPECT_EQ(pane.text(), page);
    EXPECT_EQ(t.ui.messageTexts(), QStringList{TextSpaceMessage});
}

TEST_F(TransformCommands, CaseCommandsConvertTheTagsAndOfferTheTagCase)
{
    struct Case
    {
        QString key;
        bool uppercaseTags;
        std::optional<Answer> answer; // the answer to the question, if one is asked
        QString text;
        Message question;
        bool uppercaseTagsAfter;
    };
    const Message toUpper{QStringLiteral("Use Uppercase HTML from now on ?"), QStringLiteral("Uppercase in future"),
                          MessageIcon::Question, MessageButtons::YesNo};
    const Message toLower{QStringLiteral("Use Lowercase HTML from now on ?"), QStringLiteral("Lowecase in future"),
                          MessageIcon::Question, MessageButtons::YesNo};
    const QString upper = QStringLiteral("<P ALIGN=\"left\">Go</P>");
    const QString lower = QStringLiteral("<p align=\"left\">Go</p>");
    // The question comes just when the setting differs from the case asked for; where they agree,
    // answer is empty and the question field is unused. The text is converted either way, even
    // after No, which refuses the future setting and not the conversion.
    const Case cases[] = {
        {CommandKey::UppercaseAllHtml, false, Answer::Yes, upper, toUpper, true},
        {CommandKey::UppercaseAllHtml, false, Answer::No, upper, toUpper, false},
        {CommandKey::UppercaseAllHtml, true, std::nullopt, upper, {}, true},
        {CommandKey::LowercaseAllHtml, true, Answer::Yes, lower, toLower, false},
        {CommandKey::LowercaseAllHtml, true, Answer::No, lower, toLower, true},
        {CommandKey::LowercaseAllHtml, false, std::nullopt, lower, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key.toStdString() + (c.uppercaseTags ? " from upper" : " from lower"));
        TestEditor fresh;
        fresh.state.settings.UppercaseTags = c.uppercaseTags;
        fresh.openWindow(QStringLiteral("<p Align=\"left\">Go</P>"));
        fresh.pane().setSelStart(5);
        if (c.answer)
            fresh.ui.answer({*c.answer});
        ProgramCommands().run(fresh.editor, c.key);
        EXPECT_EQ(fresh.pane().text(), c.text);
        EXPECT_EQ(fresh.pane().selStart(), 5);
        QList<Message> expected{OperationCompleted};
        if (c.answer)
            expected << c.question;
        EXPECT_EQ(fresh.ui.messages, expected);
        EXPECT_EQ(fresh.state.settings.UppercaseTags, c.uppercaseTagsAfter);
        // Only a Yes writes the settings, at once.
        const bool saved = QFileInfo::exists(fresh.state.paths.ProgramFolder + SettingsFileName);
        // An empty answer compares unequal to Yes, so the cases without a question also demand
        // that no file is written.
        EXPECT_EQ(saved, c.answer == Answer::Yes);
        if (saved) {
            // A second state with the same paths reads the file back, so the check covers what was
            // written and not just the value in memory.
            ProgramState reloaded;
            reloaded.paths = fresh.state.paths;
            LoadSettings(reloaded, fresh.ui);
            EXPECT_EQ(reloaded.settings.UppercaseTags, c.uppercaseTagsAfter);
        }
    }
}

TEST_F(TransformCommands, CompactDocumentAsksFirst)
{
    const Message question{QStringLiteral("Compact document ?"), QStringLiteral("Are you sure ?"), MessageIcon::Question,
                           MessageButtons::OkCancel};
    MemoryPane& pane = open(QStringLiteral("<p>one\r\ntwo</p>\r\n"), 2);
    t.ui.answer({Answer::Cancel});
    run(CommandKey::CompactDocument);
    EXPECT_EQ(pane.text(), QStringLiteral("<p>one\r\ntwo</p>\r\n"));
    t.ui.answer({Answer::Ok});
    run(CommandKey::CompactDocument);
    EXPECT_EQ(pane.text(), QStringLiteral("<p>one two</p>"));
    // The result has 3 + 7 + 4 = 14 characters, so the caret ends behind the text, though it began
    // at 2.
    EXPECT_EQ(pane.selStart(), 14);
    EXPECT_EQ(t.ui.messages, (QList<Message>{question, question}));
}

TEST_F(TransformCommands, CompactingAnEmptyDocumentSaysThereIsNoSelection)
{
    open(QString());
    t.ui.answer({Answer::Ok});
    run(CommandKey::CompactDocument);
    // Two messages are due, the question answered OK and then the notice; the assertion stops the
    // test before last() could be called on an empty list.
    ASSERT_EQ(t.ui.messages.size(), 2);
    EXPECT_EQ(t.ui.messages.last(), EmptySelection);
}

TEST_F(TransformCommands, SwearFilterReplacesInTheWholeTextAndKeepsTheSelection)
{
    // The selected word is load, and the words to replace lie behind it, so its offset 7 and
    // length 4 hold though the text gets shorter.
    MemoryPane& pane = open(QStringLiteral("What a load of crap today, crap "), 7, 4);
    t.ui.answerInput(QStringLiteral("xxx"));
    run(CommandKey::RemoveSwearWords);
    EXPECT_EQ(pane.text(), QStringLiteral("What a load of xxx today, xxx "));
    EXPECT_EQ(t.ui.inputPrompts, QStringList{QStringLiteral("Replace swearword with")});
    EXPECT_EQ(t.ui.inputTitles, QStringList{QStringLiteral("Text ?")});
    EXPECT_EQ(pane.selStart(), 7);
    EXPECT_EQ(pane.selLength(), 4);
    EXPECT_TRUE(pane.hasFocus());
}

// The commands that need selected text say so and change nothing.
TEST_F(TransformCommands, WithNothingSelectedTheSelectionCommandsSaySo)
{
    for (const QString& key : {CommandKey::StripHtml, CommandKey::RemoveCarriageReturns, CommandKey::AddCarriageReturns,
                               CommandKey::AddLineBreaks, CommandKey::BigFirstLetter, CommandKey::AllBigFirstLetter,
                               CommandKey::WaveLetters, CommandKey::PopupStripHtml, CommandKey::PopupAddLineBreaks}) {
        SCOPED_TRACE(key.toStdString());
        TestEditor fresh;
        fresh.openWindow(QStringLiteral("<b>x</b>\r\ny"));
        fresh.pane().setSelStart(3);
        ProgramCommands().run(fresh.editor, key);
        EXPECT_EQ(fresh.pane().text(), QStringLiteral("<b>x</b>\r\ny"));
        EXPECT_EQ(fresh.ui.messages, QList<Message>{EmptySelection});
        // A depth above 0 would mean the command returned early without ending its busy state.
        EXPECT_EQ(fresh.ui.busyDepth, 0);
    }
}

TEST_F(TransformCommands, SelectionCommandsReplaceTheSelectionAndLeaveTheCaretAfterIt)
{
    struct Case
    {
        QString key;
        QString result; // of "x <b>Big</b>\r\nline\\two y" with "<b>Big</b>\r\nline\\two" selected
    };
    // The first letter is taken literally, so with markup selected it is the opening angle bracket
    // of the tag that grows. For AllBigFirstLetter the word after the line end gets no tag.
    // AddCarriageReturns puts a line end behind each tag, so one follows the closing tag in
    // addition to the original. AddLineBreaks ends the last line with BR too, though no line end
    // follows it in the selection.
    const Case cases[] = {
        {CommandKey::StripHtml, QStringLiteral("Big\r\nline\\two")},
        {CommandKey::PopupStripHtml, QStringLiteral("Big\r\nline\\two")},
        {CommandKey::RemoveCarriageReturns, QStringLiteral("<b>Big</b> line\\two")},
        {CommandKey::AddCarriageReturns, QStringLiteral("<b>\r\nBig</b>\r\n\r\nline\\two")},
        {CommandKey::AddLineBreaks, QStringLiteral("<b>Big</b><BR>\r\nline\\two<BR>")},
        {CommandKey::UppercaseSelection, QStringLiteral("<B>BIG</B>\r\nLINE\\TWO")},
        {CommandKey::LowercaseSelection, QStringLiteral("<b>big</b>\r\nline\\two")},
        {CommandKey::BigFirstLetter, QStringLiteral("<FONT SIZE=+2><</FONT>b>Big</b>\r\nline\\two")},
        // The tag case takes in the tags of the selected text too.
        {CommandKey::AllBigFirstLetter, QStringLiteral("<FONT SIZE=+3><</FONT>b>Big</B>\r\nline\\two")},
        {CommandKey::BlinkingText, QStringLiteral("<BLINK><b>Big</b>\r\nline\\two</BLINK>")},
    };
    const QString before = QStringLiteral("x ");
    const QString after = QStringLiteral(" y");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key.toStdString());
        TestEditor fresh;
        fresh.state.settings.KeepSelectedText = false;
        fresh.openWindow(before + QStringLiteral("<b>Big</b>\r\nline\\two") + after);
        fresh.pane().setSelStart(2);
        // 10 characters of bold markup, 2 of line end and 8 of the second line.
        fresh.pane().setSelLength(20);
        ProgramCommands().run(fresh.editor, c.key);
        EXPECT_EQ(fresh.pane().text(), before + c.result + after);
        // The caret follows the replacement, except that BlinkingText leaves it before its closing
        // tag, which is 8 characters long.
        const int caret = int(before.size() + c.result.size()) - (c.key == CommandKey::BlinkingText ? 8 : 0);
        EXPECT_EQ(fresh.pane().selStart(), caret);
        EXPECT_EQ(fresh.pane().selLength(), 0);
        EXPECT_TRUE(fresh.ui.messages.isEmpty());
    }
}

// WaveLetters steps the size from letter to letter, +3, +2, +1 for abc, while AllBigFirstLetter
// uses +3 at each word start and BigFirstLetter +2 for the first letter alone. The last run
// expects uppercase tags although the setting asks for lowercase.
TEST_F(TransformCommands, DecorationsFollowTheTagCaseExceptBigFirstLetter)
{
    t.state.settings.UppercaseTags = false;
    MemoryPane& pane = open(QStringLiteral("my home page"), 0, 12);
    run(CommandKey::AllBigFirstLetter);
    EXPECT_EQ(pane.text(), QStringLiteral("<font size=+3>m</font>y <font size=+3>h</font>ome <font size=+3>p</font>age"));
    pane.setText(QStringLiteral("abc"));
    pane.setSelStart(0);
    pane.setSelLength(3);
    run(CommandKey::WaveLetters);
    EXPECT_EQ(pane.text(), QStringLiteral("<font size=+3>a</font><font size=+2>b</font><font size=+1>c</font>"));
    pane.setText(QStringLiteral("hello"));
    pane.setSelStart(0);
    pane.setSelLength(5);
    run(CommandKey::BigFirstLetter);
    EXPECT_EQ(pane.text(), QStringLiteral("<FONT SIZE=+2>h</FONT>ello"));
}

// The limit is 100 characters. At 101 AllBigFirstLetter does nothing and says nothing, while
// WaveLetters tells the user; the selection is then cut to 100 and the same command goes through.
TEST_F(TransformCommands, LongSelectionsAreNotDecorated)
{
    const QString text = QString(101, u'a');
    MemoryPane& pane = open(text, 0, 101);
    run(CommandKey::AllBigFirstLetter);
    EXPECT_EQ(pane.text(), text);
    EXPECT_TRUE(t.ui.messages.isEmpty());
    // Taken after the first command, so the comparison is about WaveLetters alone: its refusal
    // must not add an undo entry.
    const int before = snapshots();
    run(CommandKey::WaveLetters);
    EXPECT_EQ(pane.text(), text);
    EXPECT_EQ(t.ui.messages, (QList<Message>{{QStringLiteral("Sorry too much text"), QStringLiteral("Selected Text!"),
                                              MessageIcon::Information, MessageButtons::Ok}}));
    EXPECT_EQ(snapshots(), before);
    pane.setSelLength(100);
    run(CommandKey::WaveLetters);
    EXPECT_TRUE(pane.text().startsWith(QStringLiteral("<FONT SIZE=+3>a</FONT>")));
}

// An undo entry is made although the text stays the same, and the window does not count as changed
// because of it.
TEST_F(TransformCommands, CaseKeysWithNothingSelectedOnlyTakeASnapshot)
{
    MemoryPane& pane = open(QStringLiteral("abc"), 1);
    run(CommandKey::UppercaseSelection);
    EXPECT_EQ(pane.text(), QStringLiteral("abc"));
    EXPECT_EQ(snapshots(), 1);
    EXPECT_FALSE(t.changed(1));
}

// Backslashes outside the selection are replaced too. Each is swapped for one character, so offset
// 4 and length 3 still frame c/d; KeepSelectedText decides between keeping that length and leaving
// a bare caret.
TEST_F(TransformCommands, ConvertBackslashesCoversTheWholeTextAndMayKeepTheSelection)
{
    for (const bool keep : {true, false}) {
        SCOPED_TRACE(keep);
        TestEditor fresh;
        fresh.state.settings.KeepSelectedText = keep;
        fresh.openWindow(QStringLiteral("a\\b c\\d e\\f"));
        fresh.pane().setSelStart(4);
        fresh.pane().setSelLength(3);
        ProgramCommands().run(fresh.editor, CommandKey::PopupConvertBackslashes);
        EXPECT_EQ(fresh.pane().text(), QStringLiteral("a/b c/d e/f"));
        EXPECT_EQ(fresh.pane().selStart(), 4);
        EXPECT_EQ(fresh.pane().selLength(), keep ? 3 : 0);
        EXPECT_TRUE(fresh.ui.messages.isEmpty());
    }
}

// The selected lines measure 6 + 7 + 6 = 19 characters with their line ends, and sorting keeps
// that sum. The line end behind the last one makes no empty fourth entry in the dialog. Letter
// case is ignored: by character code Beta and Zeta would come before alpha.
TEST_F(TransformCommands, SortReplacesTheLinesAndSelectsTheSortedBlock)
{
    MemoryPane& pane = open(QStringLiteral("x\r\nZeta\r\nalpha\r\nBeta\r\ny"), 3, 19);
    sortDialogGives(SortOrder::Ascending);
    run(CommandKey::SortSelectedLines);
    EXPECT_EQ(shownLines, (QStringList{QStringLiteral("Zeta"), QStringLiteral("alpha"), QStringLiteral("Beta")}));
    EXPECT_EQ(pane.text(), QStringLiteral("x\r\nalpha\r\nBeta\r\nZeta\r\ny"));
    EXPECT_EQ(pane.selStart(), 3);
    EXPECT_EQ(pane.selLength(), 19);
    EXPECT_EQ(pane.selText(), QStringLiteral("alpha\r\nBeta\r\nZeta\r\n"));
}

// The lines already stand in descending order, so the one change is the line end added behind a: 4
// characters become 6.
TEST_F(TransformCommands, SortedLinesAlwaysEndWithALineEnd)
{
    MemoryPane& pane = open(QStringLiteral("b\r\na"), 0, 4);
    sortDialogGives(SortOrder::Descending);
    run(CommandKey::PopupSort);
    EXPECT_EQ(pane.text(), QStringLiteral("b\r\na\r\n"));
    EXPECT_EQ(pane.selLength(), 6);
}

// Nothing selected and a selection within one line get different messages, and both are refused
// before the dialog opens; the handler is there to prove it is not called.
TEST_F(TransformCommands, SortNeedsSeveralSelectedLines)
{
    struct Case
    {
        QString text;
        int selLength;
        QString message;
    };
    for (const Case& c : {Case{QStringLiteral("b\r\na"), 0, QStringLiteral("No Selected Lines")},
                          Case{QStringLiteral("b a"), 3, QStringLiteral("No Multi Line Selected Text")}}) {
        SCOPED_TRACE(c.message.toStdString());
        TestEditor fresh;
        fresh.openWindow(c.text);
        fresh.pane().setSelLength(c.selLength);
        bool shown = false;
        fresh.ui.dialogs.set<Dialog::SortLines>([&shown](Editor&, const QStringList&) {
            shown = true;
            return std::optional<SortOrder>(SortOrder::Ascending);
        });
        ProgramCommands().run(fresh.editor, CommandKey::SortSelectedLines);
        EXPECT_FALSE(shown);
        EXPECT_EQ(fresh.pane().text(), c.text);
        EXPECT_EQ(fresh.ui.messages, (QList<Message>{Message{c.message, ProgramTitle}}));
    }
}

TEST_F(TransformCommands, ACancelledSortLeavesTheSelectionAlone)
{
    MemoryPane& pane = open(QStringLiteral("b\r\na\r\n"), 0, 6);
    sortDialogGives(std::nullopt);
    run(CommandKey::SortSelectedLines);
    // Shows that the command got as far as the dialog, so the unchanged text comes from the cancel
    // and not from an earlier refusal.
    EXPECT_TRUE(shownLines.has_value());
    EXPECT_EQ(pane.text(), QStringLiteral("b\r\na\r\n"));
    EXPECT_EQ(pane.selLength(), 6);
    EXPECT_EQ(t.state.tags.WizardResult(), Marker::SortCancel);
    EXPECT_FALSE(t.changed(1));
}

// One Undo after any transform gives back the text exactly as it was before it, whether the window
// had an undo history or not.
TEST_F(TransformCommands, OneUndoGivesBackTheTextBeforeAnyTransform)
{
    struct Case
    {
        QString key;
        bool asks = false;   // answers OK to a question
        bool inputs = false; // answers an input box
    };
    const Case cases[] = {
        {CommandKey::CompactDocument, true},   {CommandKey::FormatAllHtml},
        {CommandKey::UppercaseAllHtml},        {CommandKey::LowercaseAllHtml},
        {CommandKey::RemoveSwearWords, false, true},
        {CommandKey::StripHtml},               {CommandKey::SortSelectedLines},
        {CommandKey::RemoveCarriageReturns},   {CommandKey::AddCarriageReturns},
        {CommandKey::AddLineBreaks},           {CommandKey::ConvertBackslashes},
        {CommandKey::UppercaseSelection},      {CommandKey::LowercaseSelection},
        {CommandKey::BigFirstLetter},          {CommandKey::AllBigFirstLetter},
        {CommandKey::WaveLetters},             {CommandKey::BlinkingText},
        {CommandKey::PopupStripHtml},          {CommandKey::PopupSort},
        {CommandKey::PopupAddLineBreaks},      {CommandKey::PopupConvertBackslashes},
    };
    const QString page = QStringLiteral("<HTML><head><title>Crap \\ page</title></head>\r\n"
                                        "<body>\t<table><tr><td>Shit happens</td></tr></table>\r\nZeta\r\nalpha\r\n</body></HTML>");
    for (const Case& c : cases) {
        for (const bool withHistory : {false, true}) {
            SCOPED_TRACE(c.key.toStdString() + (withHistory ? " after typing" : ""));
            TestEditor e;
            // Set to the case the command produces, since the conversion asks about the tag case
            // just when the two differ, and no answer is queued for that question here.
            e.state.settings.UppercaseTags = c.key != CommandKey::LowercaseAllHtml;
            e.openWindow(page);
            if (withHistory) {
                e.pane().setSelStart(int(page.size()));
                // The letters go behind the page, outside the later selection, and give the window
                // an undo history; the text to compare with is read after them, so one undo must
                // stop short of the typing.
                e.pane().typeText(QStringLiteral("ab"));
            }
            const QString before = e.pane().text();
            // "Zeta", "alpha" and the closing tags selected.
            e.pane().setSelStart(int(page.indexOf(u'Z')));
            // Measured on the page and not on the pane's text, so typed letters stay unselected.
            // The stretch is 27 characters, within the 100 that WaveLetters takes.
            e.pane().setSelLength(int(page.size() - page.indexOf(u'Z')));
            if (c.asks)
                e.ui.answer({Answer::Ok});
            if (c.inputs)
                e.ui.answerInput(QStringLiteral("nice"));
            e.ui.dialogs.set<Dialog::SortLines>(
                [](Editor&, const QStringList&) { return std::optional<SortOrder>(SortOrder::Ascending); });
            ProgramCommands().run(e.editor, c.key);
            // Stops the test if the command did nothing, as the comparison after the undo could
            // then pass without proving anything.
            ASSERT_NE(e.pane().text(), before);
            UndoLast(e.editor);
            EXPECT_EQ(e.pane().text(), before);
        }
    }
}

} // namespace
