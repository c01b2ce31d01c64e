/*
 * Drives the editing, clicking, double-clicking and dropping of user-defined tags through a test
 * editor. The fixture replaces the add dialog with a handler that takes its answers from a queue
 * and records the fields it was opened with. A case fills the table in the editor's state, queues
 * answers, calls a command, then checks the table, the dirty flag, the messages or the file. The
 * selected line and the dirty flag travel separately, in a CustomTagsEditing passed to the editing
 * calls. Pane contents are written as marked text, where brackets enclose the selection and a bar
 * stands for the caret.
 */
#include "core/base/ports/dialogtable.h"
#include "core/documents/undo.h"
#include "core/tags/customtags.h"
#include "core/tags/customtagsfile.h"
#include "markedpane.h"
#include "testeditor.h"

#include <gtest/gtest.h>

#include <deque>

using namespace qhtml;
using namespace qhtml::test;

namespace {

// The parameters run caption, start, closing, description, while the struct is filled as caption,
// description, start, closing. Keep the two orders apart when adding a field.
CustomTag tag(const QString& caption, const QString& start = QStringLiteral("<t>"),
              const QString& closing = QStringLiteral("</t>"), const QString& description = QString())
{
    return {caption, description, start, closing};
}

const Message NoneSelected{QStringLiteral("No tags selected"), QStringLiteral("Quorbel HTML")};

class CustomTags : public ::testing::Test
{
protected:
    CustomTags()
    {
        // Custom.tgs is looked for in the program folder, so this keeps what the tests read and
        // write inside the test home.
        t.state.paths.ProgramFolder = t.home.programFolder();
        // Stands in for the dialog. It takes the front answer without checking for one, so a test
        // must queue an answer for each time it expects the dialog to open.
        t.ui.dialogs.set<Dialog::AddCustomTag>([this](Editor&, const CustomTag& fields) {
            shownWith.append(fields);
            std::optional<CustomTag> answer = answers.front();
            answers.pop_front();
            return answer;
        });
    }

    CustomTagTable& table() { return t.state.tagTables.custom; }
    // Replaces the whole table with T1 to Tn. Captions count from 1 and indexes from 0, so index 2
    // holds T3.
    void setTags(int count)
    {
        table().clear();
        for (int i = 1; i <= count; ++i)
            table().append(tag(QStringLiteral("T%1").arg(i)));
    }
    QStringList captions() const
    {
        QStringList captions;
        for (const CustomTag& tag : t.state.tagTables.custom)
            captions << tag.caption;
        return captions;
    }

    TestEditor t;
    // An empty optional means the dialog was cancelled.
    std::deque<std::optional<CustomTag>> answers; // what "Add A Custom Tag" gives, in turn
    QList<CustomTag> shownWith;                   // the fields it opened with
    CustomTagsEditing editing;
};

TEST_F(CustomTags, ShowsEachTagAsOneLine)
{
    EXPECT_EQ(customTagLine(tag(QStringLiteral("Box"), QStringLiteral("<div class=\"b\">"), QStringLiteral("</div>"),
                                QStringLiteral("a box"))),
              QStringLiteral("Box (<div class=\"b\"> </div>) - a box"));
    // Without a closing tag the blank before the bracket stays, and without a description the dash
    // stays, so the line ends in " - ".
    EXPECT_EQ(customTagLine(tag(QStringLiteral("Rule"), QStringLiteral("<hr>"), QString())), QStringLiteral("Rule (<hr> ) - "));
}

TEST_F(CustomTags, AddAppendsTheConfirmedTagAndCancelAddsNothing)
{
    setTags(2);
    // The first call meets a cancel and the second a confirmed tag, which shows that only a
    // confirmed one changes the table and sets the dirty flag.
    answers = {std::nullopt, tag(QStringLiteral("New"))};
    AddACustomTag(t.editor, editing);
    EXPECT_EQ(captions(), (QStringList{"T1", "T2"}));
    EXPECT_FALSE(editing.dirty);
    AddACustomTag(t.editor, editing);
    EXPECT_EQ(captions(), (QStringList{"T1", "T2", "New"}));
    EXPECT_TRUE(editing.dirty);
    // Adding opens with blank fields both times; nothing is carried over from the cancelled
    // attempt.
    EXPECT_EQ(shownWith, (QList<CustomTag>{CustomTag(), CustomTag()}));
}

TEST_F(CustomTags, AFiftyFirstTagIsAskedForAndThenRefused)
{
    setTags(CustomTagCapacity);
    answers = {tag(QStringLiteral("Extra"))};
    AddACustomTag(t.editor, editing);
    // The dialog has opened once even though the table was already full: the limit is checked only
    // after the tag was confirmed, so an answer has to be queued here too.
    EXPECT_EQ(shownWith.size(), 1);
    EXPECT_EQ(table().size(), CustomTagCapacity);
    EXPECT_FALSE(editing.dirty);
    EXPECT_EQ(t.ui.messages, QList<Message>{(Message{QStringLiteral("Sorry only 50 Custom Tags alowed"), QStringLiteral("Quorbel HTML")})});
}

TEST_F(CustomTags, EditAndDeleteNeedASelectedLine)
{
    setTags(1);
    // The selection is left at its initial value. The message has to come before the dialog opens,
    // since no answer is queued for the handler to take.
    EditCustomTag(t.editor, editing);
    DeleteCustomTag(t.editor, editing);
    EXPECT_EQ(t.ui.messages, (QList<Message>{NoneSelected, NoneSelected}));
    EXPECT_TRUE(shownWith.isEmpty());
    EXPECT_FALSE(editing.dirty);
}

TEST_F(CustomTags, EditOpensWithTheTagAndStoresWhatWasConfirmed)
{
    setTags(3);
    editing.selected = 1;
    // The edited start tag holds quotes and a comma, which must be stored unchanged.
    answers = {std::nullopt, tag(QStringLiteral("Edited"), QStringLiteral("<q a=\"1,2\">"), QStringLiteral("</q>"))};
    EditCustomTag(t.editor, editing);
    EXPECT_EQ(captions(), (QStringList{"T1", "T2", "T3"}));
    EXPECT_FALSE(editing.dirty);
    EditCustomTag(t.editor, editing);
    EXPECT_EQ(table().at(1), tag(QStringLiteral("Edited"), QStringLiteral("<q a=\"1,2\">"), QStringLiteral("</q>")));
    // Both openings show T2, the tag at index 1, so the cancelled edit left nothing behind.
    EXPECT_EQ(shownWith, (QList<CustomTag>{tag(QStringLiteral("T2")), tag(QStringLiteral("T2"))}));
    EXPECT_EQ(editing.selected, 1);
    EXPECT_TRUE(editing.dirty);
}

TEST_F(CustomTags, DeletingTheThirdOfFiveRemovesExactlyThatTagFromTheFileWrittenOnOk)
{
    setTags(5);
    editing.selected = 2;
    // No comes first and must leave all five tags; Yes then deletes. The question names the
    // caption at the selected index, here T3 at index 2.
    t.ui.answer({Answer::No, Answer::Yes});
    DeleteCustomTag(t.editor, editing);
    EXPECT_EQ(table().size(), 5);
    DeleteCustomTag(t.editor, editing);
    EXPECT_EQ(t.ui.messages.last(), (Message{QStringLiteral("Delete this custom tag ?( T3 )"), QStringLiteral("Are you sure ?"),
                                            MessageIcon::None, MessageButtons::YesNo}));
    EXPECT_EQ(captions(), (QStringList{"T1", "T2", "T4", "T5"}));
    // After the removal index 2 would mean T4, so the selection is cleared and a second delete
    // cannot hit a tag the user did not choose.
    EXPECT_EQ(editing.selected, -1);
    // Confirming the dialog writes the table to disk. Reading the file back and comparing it with
    // the table shows that T3 is gone from both.
    CustomTagsOk(t.editor);
    EXPECT_EQ(readCustomTags(TestHome::read(t.home.programFolder() + "Custom.tgs")).tags, table());
}

TEST_F(CustomTags, CancelAfterAChangeAsksAndReadsTheFileBack)
{
    setTags(2);
    // Puts T1 and T2 on disk first, as cancelling restores the table from that file.
    SaveCustomTags(t.state);
    const QByteArray before = TestHome::read(t.home.programFolder() + "Custom.tgs");
    answers = {tag(QStringLiteral("New"))};
    AddACustomTag(t.editor, editing);

    t.ui.answer({Answer::No, Answer::Yes});
    // False means the dialog stays open: answering No keeps the added tag in memory. After Yes the
    // call returns true and the table is back to the two saved tags.
    EXPECT_FALSE(CustomTagsCancel(t.editor, editing));
    EXPECT_EQ(captions(), (QStringList{"T1", "T2", "New"}));
    EXPECT_TRUE(CustomTagsCancel(t.editor, editing));
    EXPECT_EQ(captions(), (QStringList{"T1", "T2"}));
    // Cancelling only reads; the bytes on disk are the same as before the change.
    EXPECT_EQ(TestHome::read(t.home.programFolder() + "Custom.tgs"), before);
    EXPECT_EQ(t.ui.messageTexts(), (QStringList{"Cancel and lose all changes ?", "Cancel and lose all changes ?"}));
}

TEST_F(CustomTags, CancelWithoutAChangeClosesAtOnce)
{
    EXPECT_TRUE(CustomTagsCancel(t.editor, editing));
    EXPECT_TRUE(t.ui.messages.isEmpty());
}

TEST_F(CustomTags, TheAddDialogNeedsACaptionAndAStartTag)
{
    // The caption is checked first, so with both fields empty only the caption is reported. A
    // missing closing tag is allowed and gives no message.
    EXPECT_EQ(MissingCustomTagField(t.ui, tag(QString(), QString())), CustomTagField::Caption);
    EXPECT_EQ(MissingCustomTagField(t.ui, tag(QStringLiteral("c"), QString())), CustomTagField::StartTag);
    EXPECT_EQ(MissingCustomTagField(t.ui, tag(QStringLiteral("c"), QStringLiteral("<x>"), QString())), CustomTagField::None);
    EXPECT_EQ(t.ui.messageTexts(), (QStringList{"Caption must not be empty!", "Start Tag must not be empty!"}));
}

TEST_F(CustomTags, AClickSetsTheLastAndDraggedPairOnlyForATagWithAClosingTag)
{
    table() = {tag(QStringLiteral("Pair"), QStringLiteral("<span>"), QStringLiteral("</span>")),
               tag(QStringLiteral("Lone"), QStringLiteral("<hr>"), QString())};
    // Index 1 is the tag without a closing part; clicking it sets neither pair.
    ClickCustomTag(t.editor, 1);
    EXPECT_EQ(t.state.tags.dragTagPair, TagPair());
    EXPECT_EQ(t.state.tags.lastTagPair, TagPair());
    ClickCustomTag(t.editor, 0);
    const TagPair pair{QStringLiteral("<span>"), QStringLiteral("</span>")};
    EXPECT_EQ(t.state.tags.dragTagPair, pair);
    EXPECT_EQ(t.state.tags.lastTagPair, pair);
    // Index 2 lies past the two entries. The click is ignored and the pair from the previous click
    // stays.
    ClickCustomTag(t.editor, 2);
    EXPECT_EQ(t.state.tags.dragTagPair, pair);
}

TEST_F(CustomTags, ADoubleClickWrapsTheSelectionExactlyAsWritten)
{
    table() = {tag(QStringLiteral("Pair"), QStringLiteral("<Span>"), QStringLiteral("</Span>")),
               tag(QStringLiteral("Lone"), QStringLiteral("<hr>"), QString())};
    struct Case
    {
        const char* before;
        int line;
        bool keep;
        // Varied to show that it has no effect here: <Span> goes in as written with either value.
        bool upper;
        const char* after;
    };
    const Case cases[] = {
        {"a[bc]d", 0, false, true, "a<Span>bc</Span>|d"},
        {"a[bc]d", 0, true, false, "a<Span>[bc]</Span>d"},
        {"ab|cd", 0, false, false, "ab<Span></Span>|cd"},
        {"ab|cd", 0, true, false, "ab<Span>|</Span>cd"},
        {"a[bc]d", 1, false, false, "a[bc]d"},
        {"a[bc]d", 5, false, false, "a[bc]d"},
    };
    for (const Case& c : cases) {
        t.openMarked(QString::fromUtf8(c.before));
        t.state.settings.KeepSelectedText = c.keep;
        t.state.settings.UppercaseTags = c.upper;
        InsertCustomTag(t.editor, c.line);
        EXPECT_EQ(marked(t.pane()), QString::fromUtf8(c.after)) << c.before << " line " << c.line;
    }
    t.openMarked(QStringLiteral("a[bc]d"));
    InsertCustomTag(t.editor, 0);
    // One undo takes out both tags and brings the selection back.
    UndoLast(t.editor);
    EXPECT_EQ(marked(t.pane()), QStringLiteral("a[bc]d"));
}

TEST_F(CustomTags, ADropPutsTheDraggedPairAroundTheSelectionInTheTagCase)
{
    struct Case
    {
        TagPair pair;
        bool keep;
        bool upper;
        const char* after;
    };
    // A drop folds the tag name to the tag case, unlike the double-click: <Span> becomes <SPAN> or
    // <span>. A pair without an end tag goes before the selection and keeps its text, giving
    // <HR>bc, and an empty pair changes nothing.
    const Case cases[] = {
        {{QStringLiteral("<Span>"), QStringLiteral("</Span>")}, false, true, "a<SPAN>bc</SPAN>|d"},
        {{QStringLiteral("<Span>"), QStringLiteral("</Span>")}, true, false, "a<span>[bc]</span>d"},
        {{QStringLiteral("<hr>"), QString()}, false, true, "a<HR>bc|d"},
        {{}, true, true, "a[bc]d"},
    };
    for (const Case& c : cases) {
        t.openMarked(QStringLiteral("a[bc]d"));
        t.state.settings.KeepSelectedText = c.keep;
        t.state.settings.UppercaseTags = c.upper;
        t.state.tags.dragTagPair = c.pair;
        DropTagPair(t.editor);
        EXPECT_EQ(marked(t.pane()), QString::fromUtf8(c.after)) << c.after;
    }
}

TEST_F(CustomTags, OpeningTheDialogSetsTheExtrasBarAside)
{
    t.state.extrasBar.open = true;
    // Starts as true, so the later false can only come from the handler having run while the bar
    // was hidden.
    bool barShownDuringDialog = true;
    t.ui.dialogs.set<Dialog::CustomTags>([&](Editor&) { barShownDuringDialog = t.frame.extrasBarVisible; });
    OpenCustomTags(t.editor);
    EXPECT_FALSE(barShownDuringDialog);
    EXPECT_TRUE(t.frame.extrasBarVisible);
}

} // namespace
