/*
 * Exercises the dialog that edits the tag reference: a category list, the titles in the chosen
 * category and the fields of the chosen tag. The fixture puts three records in the shared state
 * and opens the dialog on them. Each test selects, types or clicks, then checks the widgets, the
 * records in memory or the reference file in the test home. Questions are answered from a queue
 * that has to be filled before the click that asks them.
 */
#include "core/base/program/programstate.h"
#include "core/tags/tagreference.h"
#include "dialogdriver.h"
#include "testeditor.h"
#include "ui/tags/tagreferencedialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace qhtml;
using namespace qhtml::test;

namespace {

class TagReferenceWindow : public ::testing::Test
{
protected:
    TagReferenceWindow()
    {
        // The two "Document" records stand on either side of the "Font" one, so a title's row in
        // its category differs from its place in the table.
        t.state.tagTables.reference.tags = {
            {QStringLiteral("Document"), QStringLiteral("TITLE"), QStringLiteral("The page's title"), QStringLiteral("<TITLE>"),
             QStringLiteral("</TITLE>"), QStringLiteral("HTML 2")},
            {QStringLiteral("Font"), QStringLiteral("Bold"), QStringLiteral("Bold text"), QStringLiteral("<B>"), QStringLiteral("</B>"),
             QStringLiteral("HTML 2")},
            {QStringLiteral("Document"), QStringLiteral("BASE"), QStringLiteral("Links start here"), QStringLiteral("<BASE HREF=|x|>"),
             QString(), QStringLiteral("My own")},
        };
        dialog = std::make_unique<TagReferenceDialog>(t.editor);
        dialog->show();
    }

    QListWidget& categories() { return child<QListWidget>(*dialog, QStringLiteral("Category")); }
    QListWidget& titles() { return child<QListWidget>(*dialog, QStringLiteral("TagTitle")); }
    // Fields are looked up in the current dialog at each call, so a test may replace the dialog
    // and go on using these helpers.
    QLineEdit& field(const char* name) { return child<QLineEdit>(*dialog, QString::fromLatin1(name)); }
    QComboBox& type() { return child<QComboBox>(*dialog, QStringLiteral("Type")); }
    QString storeText() { return child<QAbstractButton>(*dialog, QStringLiteral("Store")).text(); }
    QStringList shownTitles()
    {
        QStringList shown;
        for (int row = 0; row < titles().count(); ++row)
            shown << titles().item(row)->text();
        return shown;
    }
    QString path() const { return t.home.programFolder() + TagReferenceFileName; }

    TestEditor t;
    // Declared after the editor it works on, so it is destroyed first.
    std::unique_ptr<TagReferenceDialog> dialog;
};

TEST_F(TagReferenceWindow, OpensOnTheFirstCategoryWithItsFirstTag)
{
    EXPECT_EQ(dialog->objectName(), QStringLiteral("addtags"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Edit Tag Information"));
    EXPECT_EQ(categories().count(), 11);
    EXPECT_EQ(categories().item(5)->text(), QStringLiteral("Graphics"));
    EXPECT_EQ(categories().currentRow(), 0);
    EXPECT_EQ(shownTitles(), (QStringList{QStringLiteral("TITLE"), QStringLiteral("BASE")}));
    EXPECT_EQ(titles().currentRow(), 0);
    EXPECT_EQ(field("Title").text(), QStringLiteral("TITLE"));
    EXPECT_EQ(field("StartTag").text(), QStringLiteral("<TITLE>"));
    EXPECT_EQ(type().currentText(), QStringLiteral("HTML 2"));
    EXPECT_EQ(type().count(), 10);
    EXPECT_EQ(storeText(), QStringLiteral("Store Change"));
    EXPECT_FALSE(button(*dialog, QStringLiteral("&Help")).isEnabled());

    titles().setCurrentRow(1);
    // The table writes a double quote inside a tag as a bar: <BASE HREF=|x|> is shown with real
    // quotes.
    EXPECT_EQ(field("StartTag").text(), QStringLiteral("<BASE HREF=\"x\">"));
    EXPECT_EQ(type().currentText(), QStringLiteral("My own"));
}

// A text longer than its field shows from its start.
TEST_F(TagReferenceWindow, LongTextsShowTheirStart)
{
    t.state.tagTables.reference.tags[0].comment = QStringLiteral("The start. ") + QString(300, u'x');
    // The record changed after the fixture's dialog had filled its fields, so a new dialog is
    // opened on it.
    dialog = std::make_unique<TagReferenceDialog>(t.editor);
    dialog->show();
    QLineEdit& comment = field("Comment");
    EXPECT_EQ(comment.cursorPosition(), 0);
    titles().setCurrentRow(1);
    // Moving to another tag sets the text again, and the cursor must return to the start then too.
    EXPECT_EQ(comment.cursorPosition(), 0);
}

TEST_F(TagReferenceWindow, AnEmptyCategoryReadsAddTag)
{
    categories().setCurrentRow(9);
    EXPECT_TRUE(shownTitles().isEmpty());
    EXPECT_EQ(field("Title").text(), QString());
    EXPECT_EQ(storeText(), QStringLiteral("Add Tag"));
}

TEST_F(TagReferenceWindow, AddsATypedTagToTheChosenCategory)
{
    // Row 6 is "Font", which already holds Bold, so the new tag should become the second title.
    categories().setCurrentRow(6);
    click(*dialog, QStringLiteral("&New Tag"));
    EXPECT_EQ(storeText(), QStringLiteral("Add Tag"));
    QTest::keyClicks(&field("Title"), QStringLiteral("Italic"));
    QTest::keyClicks(&field("StartTag"), QStringLiteral("<I>"));
    QTest::keyClicks(&type(), QStringLiteral("HTML 2"));
    click(*dialog, QStringLiteral("Add Tag"));
    EXPECT_EQ(shownTitles(), (QStringList{QStringLiteral("Bold"), QStringLiteral("Italic")}));
    EXPECT_EQ(titles().currentRow(), 1);
    EXPECT_EQ(storeText(), QStringLiteral("Store Change"));
    // The new record goes to the end of the table. Its category comes from the selected row, and
    // the fields left untouched are empty.
    EXPECT_EQ(t.state.tagTables.reference.tags.last(),
              (TagRecord{QStringLiteral("Font"), QStringLiteral("Italic"), QString(), QStringLiteral("<I>"), QString(), QStringLiteral("HTML 2")}));
}

TEST_F(TagReferenceWindow, TheTypeLabelShowsTheRecordNumberWhenClicked)
{
    titles().setCurrentRow(1);
    QLabel& label = child<QLabel>(*dialog, QStringLiteral("TypeLabel"));
    EXPECT_EQ(label.text(), QStringLiteral("Type :"));
    QTest::mouseClick(&label, Qt::LeftButton);
    // The number is the place in the whole table, counted from 0: BASE is second in its category
    // but has index 2 among the three records.
    EXPECT_EQ(label.text(), QStringLiteral("2"));
}

TEST_F(TagReferenceWindow, DeleteAsksFirst)
{
    t.ui.answer({Answer::Yes});
    click(*dialog, QStringLiteral("&Delete Tag"));
    EXPECT_EQ(t.ui.messageTexts(), QStringList{QStringLiteral("Are you sure ?")});
    EXPECT_EQ(shownTitles(), QStringList{QStringLiteral("BASE")});
}

TEST_F(TagReferenceWindow, OkWritesTheSortedTagsAndCloses)
{
    // No leaves the fields unstored, but the file is still written and the dialog closes.
    t.ui.answer({Answer::No});
    click(*dialog, QStringLiteral("&OK"));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(t.ui.messageTexts(), QStringList{QStringLiteral("Save Current Tag ?")});
    const std::optional<TagReference> written = parseTagReference(TestHome::read(path()));
    ASSERT_TRUE(written);
    // BASE was the last record in the table and comes first in the file, so the tags are sorted
    // before they are written.
    EXPECT_EQ(written->tags.first().title, QStringLiteral("BASE"));
    EXPECT_EQ(written->tags.first().startTag, QStringLiteral("<BASE HREF=\"x\">"));
    // The file keeps the bars, and reading it turns them into the quotes seen above.
    EXPECT_TRUE(TestHome::read(path()).contains("<BASE HREF=|x|>"));
}

TEST_F(TagReferenceWindow, CancelTheCloseBoxAndEscapeAskAfterTyping)
{
    // The file gets an empty reference while memory holds three records, so an empty table at the
    // end shows that cancelling read the file again.
    TestHome::write(path(), tagReferenceBytes({}));
    // One typed character is enough to make every way out ask first.
    QTest::keyClicks(&field("Comment"), QStringLiteral("!"));
    // One No each for Cancel, the close box and Escape, and the dialog must survive all three.
    t.ui.answer({Answer::No, Answer::No, Answer::No});
    click(*dialog, QStringLiteral("&Cancel"));
    dialog->close();
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_TRUE(dialog->isVisible());
    const Message question{QStringLiteral("Lose all changes ?"), QStringLiteral("Lose all changes ?"), MessageIcon::Question,
                           MessageButtons::YesNo};
    EXPECT_EQ(t.ui.messages, (QList<Message>{question, question, question}));
    t.ui.answer({Answer::Yes});
    dialog->close();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_TRUE(t.state.tagTables.reference.tags.isEmpty());
}

TEST_F(TagReferenceWindow, CancelWithoutTypingClosesAtOnce)
{
    // Nothing is typed in this test, so Cancel has no changes to ask about.
    TestHome::write(path(), tagReferenceBytes({}));
    click(*dialog, QStringLiteral("&Cancel"));
    EXPECT_TRUE(t.ui.messages.isEmpty());
    EXPECT_FALSE(dialog->isVisible());
}

} // namespace
