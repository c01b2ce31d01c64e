/*
 * Runs palette entries on a test editor and checks the text, the selection, the focus and what the
 * repeat command would insert next. A table of cases covers wrapping, start tags, attributes,
 * colour swatches and comments, each starting with the same word selected. Separate tests cover
 * the entries that RunPaletteEntry declines, a cancelled comment prompt, undo of an attribute, and
 * colours picked in a dialog. Answers to prompts and dialogs are queued on the test editor before
 * the call.
 */
#include "core/documents/undo.h"
#include "core/base/commands/commandkeys.h"
#include "core/tags/paletteentries.h"
#include "core/tags/palettes.h"
#include "testeditor.h"
#include "namedcase.h"

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

using qhtml::test::PrintTo;

// Ten digits come first so that "hello" starts at offset 10, which makes the expected positions
// easy to work out.
const QString Sample = QStringLiteral("0123456789hello world");
// Stands in LastTagPair before each case, so that a case can show it was left alone.
const TagPair Earlier{QStringLiteral("<EARLIER>"), QStringLiteral("</EARLIER>")};

// One entry clicked with "hello" (offset 10, five characters) selected in the sample.
struct EntryCase
{
    // Becomes the last part of the test's name, so it must be unique among the rows and made of
    // letters and digits only.
    const char* name;
    PaletteEntry entry;
    bool upper;
    QString text;
    int selStart;
    int selLength;
    TagPair last; // what Repeat Last Tag inserts afterwards
    // The default lets rows leave it out; only the centre row sets it to 1, to show that the entry
    // still writes a CENTER tag.
    int paragraphAlign = 0;
};

class PaletteEntryKinds : public ::testing::TestWithParam<EntryCase>
{
};

TEST_P(PaletteEntryKinds, InsertWhatTheirKindSays)
{
    const EntryCase& c = GetParam();
    TestEditor t;
    t.state.settings.UppercaseTags = c.upper;
    t.state.settings.UseParagraphAlign = c.paragraphAlign;
    t.openWindow(Sample);
    MemoryPane& pane = t.pane();
    pane.setSelStart(10);
    pane.setSelLength(5);
    // Without a known earlier pair, an entry that leaves the repeat pair alone could not be told
    // from one that clears it.
    t.state.tags.lastTagPair = Earlier;

    // True means the entry was dealt with here and the window has nothing left to do.
    EXPECT_TRUE(RunPaletteEntry(t.editor, c.entry));
    EXPECT_EQ(pane.text(), c.text);
    EXPECT_EQ(pane.selStart(), c.selStart);
    EXPECT_EQ(pane.selLength(), c.selLength);
    EXPECT_EQ(t.state.tags.lastTagPair, c.last);
    EXPECT_TRUE(pane.hasFocus());
}

// An attribute goes in with a blank before it, making eight characters here. The caret then stands
// between the quotes, at 10 + 8 - 1 = 17; a bare "type=" has no quotes, so the caret ends behind
// it at 10 + 6 = 16.
const QString Quoted = QStringLiteral("name=\"\"");

// Wrapping moves the selection by the length of the start tag: <B> has three characters, so it
// begins at 13 and is still five long. A start tag replaces the word and leaves the caret behind
// it. Colours hold red in the lowest byte, so 0x00404080 is written #804040 and 0x0000FFFF becomes
// #FFFF00, with capital digits whatever the tag case. Swatches and comments leave the repeat pair
// alone; the comment's opening takes five characters, so its selection starts at 15.
INSTANTIATE_TEST_SUITE_P(
    Cases, PaletteEntryKinds,
    ::testing::Values(
        EntryCase{"WrapUpper", {.action = PaletteAction::Wrap, .text = QStringLiteral("b")}, true,
                  QStringLiteral("0123456789<B>hello</B> world"), 13, 5, {QStringLiteral("<B>"), QStringLiteral("</B>")}},
        EntryCase{"WrapLower", {.action = PaletteAction::Wrap, .text = QStringLiteral("strong")}, false,
                  QStringLiteral("0123456789<strong>hello</strong> world"), 18, 5,
                  {QStringLiteral("<strong>"), QStringLiteral("</strong>")}},
        EntryCase{"CenterEntryIgnoresParagraphAlign", {.action = PaletteAction::Wrap, .text = QStringLiteral("center")},
                  true, QStringLiteral("0123456789<CENTER>hello</CENTER> world"), 18, 5,
                  {QStringLiteral("<CENTER>"), QStringLiteral("</CENTER>")}, 1},
        EntryCase{"StartTagReplacesUpper", {.action = PaletteAction::StartTag, .text = QStringLiteral("li")}, true,
                  QStringLiteral("0123456789<LI> world"), 14, 0, {QStringLiteral("<LI>"), QString()}},
        EntryCase{"StartTagReplacesLower", {.action = PaletteAction::StartTag, .text = QStringLiteral("bgsound")},
                  false, QStringLiteral("0123456789<bgsound> world"), 19, 0, {QStringLiteral("<bgsound>"), QString()}},
        EntryCase{"QuotedAttributeLeavesTheCaretBetweenTheQuotes",
                  {.action = PaletteAction::Attribute, .text = Quoted}, true,
                  QStringLiteral("0123456789 NAME=\"\" world"), 17, 0, {QStringLiteral(" NAME=\"\""), QString()}},
        EntryCase{"QuotedAttributeLower", {.action = PaletteAction::Attribute, .text = Quoted}, false,
                  QStringLiteral("0123456789 name=\"\" world"), 17, 0, {QStringLiteral(" name=\"\""), QString()}},
        EntryCase{"BareAttributeLeavesTheCaretAfterTheEqualsSign",
                  {.action = PaletteAction::Attribute, .text = QStringLiteral("type=")}, true,
                  QStringLiteral("0123456789 TYPE= world"), 16, 0, {QStringLiteral(" TYPE="), QString()}},
        EntryCase{"AttributeWithAValueLower", {.action = PaletteAction::Attribute, .text = QStringLiteral("align=absmiddle")},
                  false, QStringLiteral("0123456789 align=absmiddle world"), 26, 0,
                  {QStringLiteral(" align=absmiddle"), QString()}},
        EntryCase{"SwatchCodeStaysUpperWithLowerTags", {.action = PaletteAction::Swatch, .colour = 0x00404080}, false,
                  QStringLiteral("0123456789#804040 world"), 17, 0, Earlier},
        EntryCase{"SwatchReplacesTheSelection", {.action = PaletteAction::Swatch, .colour = 0x0000FFFF}, true,
                  QStringLiteral("0123456789#FFFF00 world"), 17, 0, Earlier},
        EntryCase{"CommentEntryLeavesRepeatAlone", {.action = PaletteAction::Comment}, true,
                  QStringLiteral("0123456789<!-- hello --> world"), 15, 5, Earlier}),
    [](const ::testing::TestParamInfo<EntryCase>& info) { return info.param.name; });

TEST(PaletteEntries, CommandAndColourDialogEntriesAreLeftToTheWindow)
{
    TestEditor t;
    t.openWindow(Sample);
    const PaletteEntry command{.caption = QStringLiteral("Table Wizard"), .action = PaletteAction::Command,
                               .command = CommandKey::TableWizard};
    const PaletteEntry colour{.caption = QStringLiteral("Choose A Colour"), .action = PaletteAction::ChooseColour};
    // False tells the caller that the entry is its own to carry out, and the page must not have
    // been touched.
    EXPECT_FALSE(RunPaletteEntry(t.editor, command));
    EXPECT_FALSE(RunPaletteEntry(t.editor, colour));
    EXPECT_EQ(t.pane().text(), Sample);
}

TEST(PaletteEntries, TheCommentEntryAsksLikeTheToolbarButtonAndStopsOnCancel)
{
    TestEditor t;
    t.state.settings.AskForComment = true;
    t.openWindow(QStringLiteral("ab"));
    t.pane().setSelStart(1);
    // The unset string plays a cancelled prompt: the question has been asked once, and not even an
    // empty comment is inserted.
    t.ui.answerInput(QString());
    RunPaletteEntry(t.editor, {.action = PaletteAction::Comment});
    EXPECT_EQ(t.ui.inputPrompts, QStringList{QStringLiteral("Enter a Comment")});
    EXPECT_EQ(t.pane().text(), QStringLiteral("ab"));
}

TEST(PaletteEntries, AnAttributeCanBeUndoneInOneStep)
{
    TestEditor t;
    t.openWindow(Sample);
    InsertAttribute(t.editor, QStringLiteral("src=\"\""));
    // Nothing is selected, so the attribute goes in at the start of the text, with its leading
    // blank and its name in capitals.
    EXPECT_EQ(t.pane().text(), QStringLiteral(" SRC=\"\"0123456789hello world"));
    UndoLast(t.editor);
    EXPECT_EQ(t.pane().text(), Sample);
}

TEST(PaletteEntries, AChosenColourReplacesTheSelectionAndACancelChangesNothing)
{
    TestEditor t;
    t.openWindow(Sample);
    t.pane().setSelStart(10);
    t.pane().setSelLength(5);

    t.ui.answerColour(std::nullopt);
    // Cancelling gives false and keeps the selected word, so the caller can tell that no colour
    // was inserted.
    EXPECT_FALSE(InsertPickedColour(t.editor, 0x00C0C0C0));
    EXPECT_EQ(t.pane().text(), Sample);

    // Red 255, green 128 and blue 0 give FF, 80 and 00, hence #FF8000 in place of "hello".
    t.ui.answerColour(colourNumber(255, 128, 0));
    EXPECT_TRUE(InsertPickedColour(t.editor, 0x00C0C0C0));
    EXPECT_EQ(t.pane().text(), QStringLiteral("0123456789#FF8000 world"));
    // The dialog opened twice, each time on the colour passed in, so the cancelled first try did
    // not change the starting colour.
    EXPECT_EQ(t.ui.colourDialogStarts, (QList<ColourNumber>{0x00C0C0C0, 0x00C0C0C0}));
}

} // namespace
