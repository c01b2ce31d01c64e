/*
 * Drives the tag reference editor by direct calls in place of clicks and typing. The fixture fills
 * the reference in the program state with four records, and each editor opened on it works on that
 * shared list. Storing, adding and deleting change the list in memory; ok sorts it and writes the
 * file, while cancel reads the file back over it. The tests then compare the list, the editor's
 * own view of it, the recorded messages and the file. Answers to questions are queued before the
 * call that asks them.
 */
#include "core/base/commands/commandkeys.h"
#include "core/app/appcommands.h"
#include "core/base/commands/commandtable.h"
#include "core/base/program/programstate.h"
#include "core/tags/tagreference.h"
#include "core/tags/tagreferenceeditor.h"
#include "testeditor.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

// The description is made from the title, so "Bold" gets "Bold tag", and the end tag stays empty.
// The records expected further down rely on both.
TagRecord tag(const QString& category, const QString& title, const QString& startTag = QString())
{
    return {category, title, title + QStringLiteral(" tag"), startTag, QString(), QStringLiteral("HTML 2")};
}

const QString Document = QStringLiteral("Document");
const QString Font = QStringLiteral("Font");
// Has to stay the position of Font in TagCategories, because chooseCategory takes an index and not
// a name.
const int FontCategory = 6;

class TagEditing : public ::testing::Test
{
protected:
    TagEditing()
    {
        reference().tags = {tag(Font, QStringLiteral("italic")), tag(Document, QStringLiteral("TITLE"), QStringLiteral("<TITLE>")),
                            tag(Font, QStringLiteral("Bold"), QStringLiteral("<B>")), tag(Font, QStringLiteral("Italic"))};
    }

    TagReference& reference() { return t.state.tagTables.reference; }
    // The file name is joined on without a separator, so the folder has to end in one.
    QString path() const { return t.home.programFolder() + TagReferenceFileName; }
    QStringList titles() const
    {
        QStringList all;
        for (const TagRecord& record : t.state.tagTables.reference.tags)
            all << record.title;
        return all;
    }

    TestEditor t;
};

TEST_F(TagEditing, OpensOnTheFirstCategoryWithItsFirstTagShown)
{
    // Changed before the editor is made, because the constructor already fills the fields. A bar
    // in the stored start tag is shown as a double quote: ID=|t| becomes ID="t".
    reference().tags[1].startTag = QStringLiteral("<TITLE ID=|t|>");
    TagReferenceEditor editor(t.editor);
    EXPECT_EQ(editor.category(), 0);
    EXPECT_EQ(editor.titles(), QStringList{QStringLiteral("TITLE")});
    EXPECT_EQ(editor.titleLine(), 0);
    EXPECT_EQ(editor.currentRecord(), 1);
    EXPECT_EQ(editor.fields(), (TagFields{QStringLiteral("TITLE"), QStringLiteral("TITLE tag"), QStringLiteral("<TITLE ID=\"t\">"),
                                          QString(), QStringLiteral("HTML 2")}));
    EXPECT_EQ(editor.storeCaption(), StoreChangeCaption);
    EXPECT_EQ(editor.typeLabelText(), QStringLiteral("1"));
    EXPECT_FALSE(editor.editorDirty());
}

TEST_F(TagEditing, ACategoryWithoutTagsEmptiesTheFieldsForANewTag)
{
    TagReferenceEditor editor(t.editor);
    editor.chooseCategory(TagCategories.indexOf(QStringLiteral("Tables")));
    EXPECT_TRUE(editor.titles().isEmpty());
    EXPECT_EQ(editor.fields(), TagFields());
    // No record is shown, which goes together with the caption for adding: a store from this state
    // has nothing to change.
    EXPECT_EQ(editor.currentRecord(), -1);
    EXPECT_EQ(editor.storeCaption(), AddTagCaption);
    EXPECT_EQ(editor.typeLabelText(), QStringLiteral("-1"));
}

TEST_F(TagEditing, EachLineShowsItsOwnRecordAlsoWhenTitlesRepeat)
{
    reference().tags[0].title = QStringLiteral("Italic");
    TagReferenceEditor editor(t.editor);
    editor.chooseCategory(FontCategory);
    EXPECT_EQ(editor.titles(), (QStringList{QStringLiteral("Italic"), QStringLiteral("Bold"), QStringLiteral("Italic")}));
    EXPECT_EQ(editor.currentRecord(), 0);
    editor.chooseTitle(2);
    EXPECT_EQ(editor.currentRecord(), 3);
    editor.chooseTitle(1);
    EXPECT_EQ(editor.fields().startTag, QStringLiteral("<B>"));
}

TEST_F(TagEditing, StoreChangesTheShownTagAndKeepsItsLine)
{
    TagReferenceEditor editor(t.editor);
    editor.chooseCategory(FontCategory);
    editor.chooseTitle(1);
    // Starts from the shown fields, so the description and the version that are not retyped must
    // come back unchanged in the stored record.
    TagFields typed = editor.fields();
    typed.title = QStringLiteral("Strong");
    typed.startTag = QStringLiteral("<STRONG>");
    editor.type(typed);
    EXPECT_TRUE(editor.editorDirty());
    editor.store();
    EXPECT_EQ(reference().tags[2], (TagRecord{Font, QStringLiteral("Strong"), QStringLiteral("Bold tag"), QStringLiteral("<STRONG>"),
                                             QString(), QStringLiteral("HTML 2")}));
    EXPECT_EQ(editor.titles(), (QStringList{QStringLiteral("italic"), QStringLiteral("Strong"), QStringLiteral("Italic")}));
    EXPECT_EQ(editor.titleLine(), 1);
    EXPECT_EQ(editor.currentRecord(), 2);
}

TEST_F(TagEditing, AddTagAppendsTheNewTagAndShowsIt)
{
    TagReferenceEditor editor(t.editor);
    editor.chooseCategory(FontCategory);
    editor.newTag();
    EXPECT_EQ(editor.storeCaption(), AddTagCaption);
    EXPECT_EQ(editor.fields(), TagFields());
    editor.store(); // without a title nothing is stored
    EXPECT_EQ(reference().tags.size(), 4);
    editor.type({QStringLiteral("Underline"), QStringLiteral("Underlined"), QStringLiteral("<U>"), QStringLiteral("</U>"), QString()});
    editor.store();
    ASSERT_EQ(reference().tags.size(), 5);
    EXPECT_EQ(reference().tags[4], (TagRecord{Font, QStringLiteral("Underline"), QStringLiteral("Underlined"), QStringLiteral("<U>"),
                                             QStringLiteral("</U>"), QString()}));
    EXPECT_EQ(editor.titles().last(), QStringLiteral("Underline"));
    EXPECT_EQ(editor.titleLine(), 3);
    EXPECT_EQ(editor.currentRecord(), 4);
    EXPECT_EQ(editor.storeCaption(), StoreChangeCaption);
}

TEST_F(TagEditing, The301stTagIsSaidAndNotKept)
{
    // Fills the list to its limit, so that the next add is the first one refused.
    reference().tags = QList<TagRecord>(TagReferenceCapacity, tag(Font, QStringLiteral("B")));
    TagReferenceEditor editor(t.editor);
    editor.newTag();
    const TagFields typed{QStringLiteral("One too many"), QString(), QStringLiteral("<X>"), QString(), QString()};
    editor.type(typed);
    editor.store();
    EXPECT_EQ(t.ui.messageTexts(), QStringList{TagReferenceFullMessage});
    EXPECT_EQ(reference().tags.size(), TagReferenceCapacity);
    // The refused tag stays in the fields, so the user's typing is not lost, and neither the list
    // nor the spare record takes it up.
    EXPECT_EQ(editor.fields(), typed);
    EXPECT_EQ(reference().spare, TagRecord());
}

TEST_F(TagEditing, DeleteAsksAndMovesTheLaterTagsUp)
{
    TagReferenceEditor editor(t.editor);
    editor.chooseCategory(TagCategories.indexOf(QStringLiteral("Lists")));
    editor.deleteTag();
    // An empty category gives an error with only an Ok button, so no answer is queued for it.
    // Comparing the whole message list also shows that no delete question followed.
    EXPECT_EQ(t.ui.messages, QList<Message>{(Message{NothingToDeleteMessage, NothingToDeleteCaption, MessageIcon::Critical,
                                                     MessageButtons::Ok})});
    editor.chooseCategory(FontCategory);
    editor.chooseTitle(1);
    // The answers are used in order: the first deletion is refused and leaves four tags, the
    // second is confirmed and removes record 2.
    t.ui.answer({Answer::No, Answer::Yes});
    editor.deleteTag();
    EXPECT_EQ(reference().tags.size(), 4);
    editor.deleteTag();
    EXPECT_EQ(t.ui.messages.last(), (Message{DeleteTagQuestion, DeleteTagCaption, MessageIcon::Question, MessageButtons::YesNo}));
    EXPECT_EQ(titles(), (QStringList{QStringLiteral("italic"), QStringLiteral("TITLE"), QStringLiteral("Italic")}));
    EXPECT_EQ(editor.titles(), (QStringList{QStringLiteral("italic"), QStringLiteral("Italic")}));
    // After a deletion the first line of the category is shown again, not the neighbour of the
    // deleted tag.
    EXPECT_EQ(editor.currentRecord(), 0);
}

TEST_F(TagEditing, OkSortsByTitleStablyAndWritesTheFile)
{
    // A second "Bold", placed after the Font one and in another category, makes the stability of
    // the sort visible. Its start tag holds double quotes for the check of the written file.
    reference().tags.append(tag(Document, QStringLiteral("Bold"), QStringLiteral("<A HREF=\"x\">")));
    TagReferenceEditor editor(t.editor);
    t.ui.answer({Answer::No});
    editor.ok();
    EXPECT_EQ(t.ui.messages, QList<Message>{(Message{SaveCurrentTagQuestion, SaveCurrentTagCaption, MessageIcon::Question,
                                                     MessageButtons::YesNo})});
    // Capitals sort before small letters, so "italic" comes after "TITLE". The two "Bold" records
    // keep their earlier order, Font first.
    EXPECT_EQ(titles(), (QStringList{QStringLiteral("Bold"), QStringLiteral("Bold"), QStringLiteral("Italic"), QStringLiteral("TITLE"),
                                     QStringLiteral("italic")}));
    EXPECT_EQ(reference().tags[0].category, Font);
    EXPECT_EQ(reference().tags[1].startTag, QStringLiteral("<A HREF=\"x\">"));
    // The busy state has to be left as often as it was entered.
    EXPECT_EQ(t.ui.busyDepth, 0);
    const QByteArray written = TestHome::read(path());
    // The file begins with the number of tags, then gives the category and title of the first
    // record on lines of their own.
    EXPECT_TRUE(written.startsWith("5\r\nFont\r\nBold\r\n"));
    EXPECT_TRUE(written.contains("<A HREF=|x|>"));
    // Quotes are written as bars and turned back on reading, so the parsed list equals the one in
    // memory.
    EXPECT_EQ(parseTagReference(written)->tags, reference().tags);
}

TEST_F(TagEditing, OkStoresTheFieldsFirstWhenAsked)
{
    TagReferenceEditor editor(t.editor);
    editor.newTag();
    editor.type({QStringLiteral("HEAD"), QString(), QStringLiteral("<HEAD>"), QStringLiteral("</HEAD>"), QString()});
    // Yes stores the fields before the sort and the write; in the other order "HEAD" would be
    // missing from the file or stand at its end.
    t.ui.answer({Answer::Yes});
    editor.ok();
    EXPECT_EQ(titles(), (QStringList{QStringLiteral("Bold"), QStringLiteral("HEAD"), QStringLiteral("Italic"), QStringLiteral("TITLE"),
                                     QStringLiteral("italic")}));
    EXPECT_EQ(parseTagReference(TestHome::read(path()))->tags.size(), 5);
}

TEST_F(TagEditing, AFailedWriteIsSaid)
{
    // A folder with the file's name stands in the way, so the file cannot be opened for writing.
    QDir(t.home.programFolder()).mkpath(TagReferenceFileName);
    TagReferenceEditor editor(t.editor);
    t.ui.answer({Answer::No});
    editor.ok();
    EXPECT_EQ(t.ui.messageTexts(), (QStringList{SaveCurrentTagQuestion, TagReferenceNotSavedMessage}));
    EXPECT_EQ(reference().tags.size(), 4);
}

TEST_F(TagEditing, CancelAfterTypingAsksThenReadsTheFileAgain)
{
    // The file holds one tag and the memory four, so the count tells whether the file has been
    // read again.
    TestHome::write(path(), tagReferenceBytes({{tag(Font, QStringLiteral("Bold"))}, {}}));
    TagReferenceEditor editor(t.editor);
    editor.type({QStringLiteral("Changed"), QString(), QString(), QString(), QString()});
    editor.store();
    t.ui.answer({Answer::No, Answer::Yes});
    // The question comes although the typing was already stored. No keeps the editor open and the
    // list as it is; only the Yes of the second call reads the file.
    EXPECT_FALSE(editor.cancel());
    EXPECT_EQ(reference().tags.size(), 4);
    EXPECT_TRUE(editor.cancel());
    EXPECT_EQ(t.ui.messages.last(), (Message{LoseAllChangesQuestion, LoseAllChangesQuestion, MessageIcon::Question, MessageButtons::YesNo}));
    EXPECT_EQ(titles(), QStringList{QStringLiteral("Bold")});
}

TEST_F(TagEditing, CancelWithoutTypingReadsTheFileAtOnce)
{
    TestHome::write(path(), tagReferenceBytes({{tag(Font, QStringLiteral("Bold"))}, {}}));
    TagReferenceEditor editor(t.editor);
    editor.chooseCategory(FontCategory);
    t.ui.answer({Answer::Yes});
    editor.deleteTag();
    EXPECT_TRUE(editor.cancel()); // a deletion is no typing: no question

    EXPECT_EQ(t.ui.messageTexts(), QStringList{DeleteTagQuestion});
    EXPECT_EQ(titles(), QStringList{QStringLiteral("Bold")});
}

TEST(EditSystemTags, OpensTheTagReferenceEditor)
{
    TestEditor t;
    int shown = 0;
    // Replaces the dialog by a counter, so the command can run to its end without opening an
    // editor.
    t.ui.dialogs.set<Dialog::TagReferenceEditor>([&shown](Editor&) { ++shown; });
    EXPECT_EQ(ProgramCommands().run(t.editor, CommandKey::EditSystemTags), CommandEnd::Finished);
    EXPECT_EQ(shown, 1);
}

} // namespace
