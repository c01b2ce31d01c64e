/*
 * Tests the floating extras bar: opening, closing, placing and hiding it, and the tags and
 * entities it sends to the page. The bar's state is kept in the editor state, while its window and
 * visibility are read from the test frame, so the cases check that both move together. Choosing a
 * category lists titles, showing a title or clicking an entry sets the dragged pair, and sending a
 * pair or entity changes the pane. The character buttons and entity lines are plain tables,
 * checked without an editor.
 */
#include "core/base/commands/buttonkeys.h"
#include "core/base/commands/commandkeys.h"
#include "core/base/commands/commandtable.h"
#include "core/base/commands/modaldialog.h"
#include "core/app/appcommands.h"
#include "core/documents/undo.h"
#include "core/tags/extrasbar.h"
#include "core/tags/extrasentities.h"
#include "core/tags/extrastabs.h"
#include "markedpane.h"
#include "testeditor.h"

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

// Every record gets the comment "about " plus its title, which later shows that the right record
// was found. The end tag may be left out for a tag that stands alone.
TagRecord record(const char* category, const char* title, const char* start, const char* end = "")
{
    return {QString::fromLatin1(category), QString::fromLatin1(title), QStringLiteral("about ") + QLatin1String(title),
            QString::fromLatin1(start), QString::fromLatin1(end), QStringLiteral("HTML 3.2")};
}

// A small reference with a title that stands in two categories.
TagReference sampleReference()
{
    TagReference reference;
    reference.tags = {record("Document", "Title", "<title>", "</title>"),
                      record("Graphics", "Image", "<img src=\"A.gif\">"),
                      record("Font", "Bold", "<b>", "</b>"),
                      record("Graphics", "Bold", "<strong>", "</strong>")};
    return reference;
}

class ExtrasBar : public ::testing::Test
{
protected:
    // Looks at the window in the frame, while buttonPressed looks at the toolbar state. The open
    // flag is a third record of the same fact, and opening or closing must change all three.
    bool barShown() const { return t.frame.toolWindows.contains(ToolWindow::ExtrasBar); }
    bool buttonPressed() const { return t.state.frame.buttonChecked(ButtonKey::TagBar); }

    TestEditor t;
};

TEST_F(ExtrasBar, TheToggleOpensTheBarWithAllTagsAndClosesItTheSecondTime)
{
    t.openWindow();
    // Any category other than 0 will do; finding 0 afterwards shows that opening resets it to all
    // tags.
    t.state.extrasBar.category = 5;
    EXPECT_EQ(ToggleExtrasBar(t.editor), CommandEnd::Stopped); // the bar keeps the keyboard
    EXPECT_TRUE(t.state.extrasBar.open);
    EXPECT_TRUE(barShown());
    EXPECT_TRUE(buttonPressed());
    EXPECT_EQ(t.state.extrasBar.category, 0);
    EXPECT_FALSE(t.state.extrasBar.topmost);
    // Any busy state begun while the bar was being filled has been ended again.
    EXPECT_EQ(t.ui.busyDepth, 0);

    EXPECT_EQ(ToggleExtrasBar(t.editor), CommandEnd::Finished);
    EXPECT_FALSE(t.state.extrasBar.open);
    EXPECT_FALSE(barShown());
    EXPECT_FALSE(buttonPressed());
}

TEST_F(ExtrasBar, TagsAlwaysReopensTheBarOnTopWithAllTags)
{
    ToggleExtrasBar(t.editor);
    t.state.extrasBar.category = 3;
    ReopenExtrasBarOnTop(t.editor);
    // One close is counted, so the bar that was already open was closed and opened anew rather
    // than just raised. The earlier category 3 is lost on the way.
    EXPECT_EQ(t.frame.toolWindowCloses[ToolWindow::ExtrasBar], 1);
    EXPECT_TRUE(barShown());
    EXPECT_TRUE(t.state.extrasBar.open);
    EXPECT_TRUE(t.state.extrasBar.topmost);
    EXPECT_EQ(t.state.extrasBar.category, 0);
    EXPECT_TRUE(buttonPressed());
}

TEST_F(ExtrasBar, OpensAtStartupOnlyWhenTheSettingsSaySo)
{
    // The first call runs with the setting untouched and must open nothing; only after the setting
    // is turned on does the same call show the bar.
    OpenExtrasBarAtStartup(t.editor);
    EXPECT_FALSE(barShown());
    t.state.settings.OpenFloatingToolbar = true;
    OpenExtrasBarAtStartup(t.editor);
    EXPECT_TRUE(barShown());
    EXPECT_TRUE(t.state.extrasBar.open);
}

TEST_F(ExtrasBar, FirstStandsNearTheMainWindowsLowerRightCornerThenWhereItWasClosed)
{
    t.frame.geometry = {1000, 2000, 9000, 12000}; // top, left, height, width
    PlaceExtrasBar(t.editor);
    // The geometry lists top before left, but the point takes x first: x is 2000 + 12000 - 3760 =
    // 10240 and y is 1000 + 9000 - 5070 = 4930.
    EXPECT_EQ(t.state.extrasBar.position, QPoint(2000 + 12000 - 3760, 1000 + 9000 - 5070));
    ToggleExtrasBar(t.editor);
    // Closing from the window itself hands over its last position, which is remembered, and must
    // also clear the open flag and release the button.
    ExtrasBarClosed(t.editor, QPoint(300, 450));
    EXPECT_EQ(t.state.extrasBar.position, QPoint(300, 450));
    EXPECT_FALSE(t.state.extrasBar.open);
    EXPECT_FALSE(buttonPressed());
}

TEST_F(ExtrasBar, DialogsAndTheMinimisedMainWindowHideAnOpenBarOnly)
{
    // Set by hand while the bar is closed, so that a change by either call below would show.
    t.frame.extrasBarVisible = true;
    ExtrasBarForModal(t.editor, false);
    MainWindowMinimised(t.editor, true);
    EXPECT_TRUE(t.frame.extrasBarVisible); // closed: nothing to hide

    ToggleExtrasBar(t.editor);
    // The bar is hidden before the dialog's body runs and shown again after it returns, even when
    // the dialog gives no result.
    RunModalDialog(t.editor, QStringLiteral("marker"), [this]() -> DialogResult {
        EXPECT_FALSE(t.frame.extrasBarVisible);
        return std::nullopt;
    });
    EXPECT_TRUE(t.frame.extrasBarVisible);
    MainWindowMinimised(t.editor, true);
    EXPECT_FALSE(t.frame.extrasBarVisible);
    MainWindowMinimised(t.editor, false);
    EXPECT_TRUE(t.frame.extrasBarVisible);
}

TEST_F(ExtrasBar, TheCommandsArePlacedWithTheirCaptionsAndKeys)
{
    const CommandTable& commands = ProgramCommands();
    ASSERT_TRUE(commands.contains(ButtonKey::TagBar));
    const Command* bar = commands.find(CommandKey::ExtraTagBar);
    const Command* tags = commands.find(CommandKey::Tags);
    // Stops the test here if either command is missing, since both pointers are followed below.
    ASSERT_TRUE(bar && tags);
    EXPECT_EQ(bar->caption, QStringLiteral("&Extra Tag Bar"));
    EXPECT_EQ(bar->shortcut, QStringLiteral("Shift+F12"));
    EXPECT_EQ(tags->caption, QStringLiteral("&Tags"));
    EXPECT_EQ(tags->shortcut, QStringLiteral("Ctrl+T"));
}

TEST(ExtrasEntities, TheCharacterButtonsInsertTheirEntitiesAndShowTheirCharacters)
{
    const std::vector<CharacterButton>& buttons = CharacterButtons();
    // Has to stop the test on a wrong size, because the cases below go up to index 82.
    ASSERT_EQ(buttons.size(), 83u);
    struct Case
    {
        int index;
        const char* entity;
        char16_t shown;
    };
    // The rows at 21 and 22, and at 53 and 54, stand on either side of a change of group: numeric
    // entities to lower-case names, then lower-case to upper-case names. A button added or dropped
    // earlier in the list would shift them.
    for (const Case c : {Case{0, "&lt;", u'<'}, Case{3, "&quot;", u'"'}, Case{11, "&endash;", 0x2013},
                         Case{12, "&#185;", 0x00B9}, Case{21, "&#190;", 0x00BE}, Case{22, "&aacute;", 0x00E1},
                         Case{53, "&yuml;", 0x00FF}, Case{54, "&Aacute;", 0x00C1}, Case{77, "&THORN;", 0x00DE},
                         Case{82, "&Yacute;", 0x00DD}}) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(buttons.at(c.index).entity, QString::fromLatin1(c.entity));
        EXPECT_EQ(buttons.at(c.index).shown, QChar(c.shown));
    }
}

TEST(ExtrasEntities, TheEntityLinesAreSortedWithoutRegardToCaseAndGiveTheirEntities)
{
    ASSERT_EQ(EntityLines().size(), 73);
    const QStringList sorted = sortedEntityLines();
    ASSERT_EQ(sorted.size(), 73);
    // Lines that differ only in case still need a fixed order, and the capital comes first:
    // &Aacute before &aacute. &AElig follows &acirc because c sorts before e when case is ignored.
    EXPECT_EQ(sorted.mid(0, 5), (QStringList{QStringLiteral("&Aacute  acute accent"), QStringLiteral("&aacute  acute accent"),
                                             QStringLiteral("&Acirc   circumflex"), QStringLiteral("&acirc   circumflex"),
                                             QStringLiteral("&AElig   dipthong")}));
    EXPECT_EQ(sorted.last(), QStringLiteral("&yuml    dieresis/umlaut"));
    // The entity is the part of the line before the first blank, with a semicolon added, so the
    // padding and the explanation do not matter.
    EXPECT_EQ(entityOfLine(QStringLiteral("&lt      Less than <")), QStringLiteral("&lt;"));
    EXPECT_EQ(entityOfLine(QStringLiteral("&quot    Double quote ")), QStringLiteral("&quot;"));
    EXPECT_EQ(entityOfLine(QStringLiteral("&emdash  1-point hyphen")), QStringLiteral("&emdash;"));
}

TEST_F(ExtrasBar, ACategoryListsItsTitlesInRecordOrderAndTheLastRecordOfATitleShows)
{
    t.state.tagTables.reference = sampleReference();
    EXPECT_EQ(ExtrasCategories().size(), 12);
    EXPECT_EQ(ExtrasCategories().value(6), QStringLiteral("Graphics"));
    // Category 0 takes in every record, and a title standing in two categories is listed twice.
    EXPECT_EQ(ChooseExtrasCategory(t.editor, 0),
              (QStringList{QStringLiteral("Title"), QStringLiteral("Image"), QStringLiteral("Bold"), QStringLiteral("Bold")}));
    // With all tags listed, both Bold records match and the later one wins, hence <strong> from
    // Graphics rather than <b> from Font.
    EXPECT_EQ(ShowExtrasTitle(t.editor, QStringLiteral("Bold")).startTag, QStringLiteral("<strong>"));
    // Category 7 is Font, which holds one Bold, so the same title now leads to the <b> record.
    EXPECT_EQ(ChooseExtrasCategory(t.editor, 7), QStringList{QStringLiteral("Bold")});
    EXPECT_EQ(t.state.extrasBar.category, 7);
    EXPECT_EQ(ShowExtrasTitle(t.editor, QStringLiteral("Bold")).comment, QStringLiteral("about Bold"));
    EXPECT_EQ(t.state.tags.dragTagPair, (TagPair{QStringLiteral("<b>"), QStringLiteral("</b>")}));
    // An empty category empties the dragged pair with the labels.
    EXPECT_TRUE(ChooseExtrasCategory(t.editor, 11).isEmpty());
    EXPECT_EQ(t.state.tags.dragTagPair, TagPair());
}

TEST_F(ExtrasBar, SendingATagPairWrapsTheSelectionInTheTagCase)
{
    struct Case
    {
        bool keep;
        bool upper;
        const char* after;
    };
    // Tag and attribute names are folded in both directions, while values stay as written: "A.gif"
    // keeps its capital and the unquoted x stays small. Without keep the caret ends behind the
    // closing tag.
    for (const Case c : {Case{true, true, "a<IMG SRC=\"A.gif\" ALT=x>[bc]</A>d"},
                         Case{false, true, "a<IMG SRC=\"A.gif\" ALT=x>bc</A>|d"},
                         Case{true, false, "a<img src=\"A.gif\" alt=x>[bc]</a>d"}}) {
        SCOPED_TRACE(c.after);
        // A new editor for each row keeps settings, text and undo steps from carrying over to the
        // next one.
        TestEditor fresh;
        fresh.state.settings.KeepSelectedText = c.keep;
        fresh.state.settings.UppercaseTags = c.upper;
        fresh.openMarked(QStringLiteral("a[bc]d"));
        SendTagPair(fresh.editor, {QStringLiteral("<img SRC=\"A.gif\" Alt=x>"), QStringLiteral("</a>")});
        EXPECT_EQ(marked(fresh.pane()), QString::fromLatin1(c.after));
        EXPECT_TRUE(fresh.pane().hasFocus());
        UndoLast(fresh.editor);
        EXPECT_EQ(marked(fresh.pane()), QStringLiteral("a[bc]d"));
    }
}

TEST_F(ExtrasBar, SendingAPairWithNoTagsChangesNothing)
{
    t.openMarked(QStringLiteral("a[bc]d"));
    SendTagPair(t.editor, TagPair());
    EXPECT_EQ(marked(t.pane()), QStringLiteral("a[bc]d"));
}

TEST_F(ExtrasBar, ACustomTagIsSentInTheTagCaseUnlikeOnItsPalette)
{
    const CustomTag tag{QStringLiteral("Note"), QStringLiteral("a note"), QStringLiteral("<span class=\"Note\">"),
                        QStringLiteral("</span>")};
    t.openMarked(QStringLiteral("[x]"));
    ClickCustomTag(t.editor, tag);
    // The click stores the tag as written; the folding to <SPAN CLASS= happens only when the pair
    // is sent. The quoted value Note keeps its capital.
    EXPECT_EQ(t.state.tags.dragTagPair, (TagPair{tag.startTag, tag.closingTag}));
    SendTagPair(t.editor, {tag.startTag, tag.closingTag});
    EXPECT_EQ(marked(t.pane()), QStringLiteral("<SPAN CLASS=\"Note\">[x]</SPAN>"));
}

TEST_F(ExtrasBar, AnEntityReplacesTheSelectionAndOneUndoBringsItBack)
{
    t.openMarked(QStringLiteral("a [<] b"));
    SendEntity(t.editor, entityOfLine(QStringLiteral("&lt      Less than <")));
    // The selected < is replaced, not wrapped, and the caret stands after the entity.
    EXPECT_EQ(marked(t.pane()), QStringLiteral("a &lt;| b"));
    EXPECT_TRUE(t.pane().hasFocus());
    UndoLast(t.editor);
    EXPECT_EQ(marked(t.pane()), QStringLiteral("a [<] b"));
}

TEST_F(ExtrasBar, AClickedEntityLineIsWhatADropInserts)
{
    t.openWindow();
    ClickEntityLine(t.editor, QStringLiteral("&copy    copyright \u00A9"));
    // An entity is carried as a pair with an empty second half, so a drop inserts it without
    // anything behind the selection.
    EXPECT_EQ(t.state.tags.dragTagPair, (TagPair{QStringLiteral("&copy;"), QString()}));
    EXPECT_TRUE(t.pane().hasFocus());
}

TEST_F(ExtrasBar, AClickedTitleTakesASnapshotShowsItsRecordAndGivesThePageTheKeyboard)
{
    t.state.tagTables.reference = sampleReference();
    t.openMarked(QStringLiteral("x|"));
    ChooseExtrasCategory(t.editor, 0);
    // The returned record is the one whose details are shown. The click also makes its tags the
    // dragged pair and moves the focus to the pane.
    const TagRecord shown = ClickExtrasTitle(t.editor, QStringLiteral("Title"));
    EXPECT_EQ(shown.endTag, QStringLiteral("</title>"));
    EXPECT_EQ(t.state.tags.dragTagPair, (TagPair{QStringLiteral("<title>"), QStringLiteral("</title>")}));
    EXPECT_TRUE(t.pane().hasFocus());
}

} // namespace
