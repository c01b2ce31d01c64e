/*
 * Walks through the form dialog, where elements are set up one at a time and either inserted alone
 * or collected into a whole form. Fields are filled by typing and by clicking buttons found by
 * their captions. The contents grid gathers the added elements, and the setup page supplies the
 * method and the address. Three ways out are covered: a single element, the complete form, and the
 * ready-made quick form, which asks first if something was changed.
 */
#include "dialogdriver.h"
#include "testeditor.h"
#include "ui/base/widgets/plainlabel.h"
#include "ui/wizards/formdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

class FormDialogTest : public ::testing::Test
{
protected:
    // Shown at once because the tests ask whether fields are visible, and a child of a hidden
    // window never is.
    FormDialogTest() { dialog.show(); }

    QLineEdit& box(const QString& name) { return child<QLineEdit>(dialog, name); }
    QTabWidget& pages() { return child<QTabWidget>(dialog, QStringLiteral("Pages")); }

    TestEditor t;
    // Built from the editor above, so the order of these two members matters.
    FormDialog dialog{t.editor};
};

TEST_F(FormDialogTest, OpensOnTheElementsWithATextBoxChosen)
{
    EXPECT_EQ(pages().currentIndex(), 1);
    EXPECT_EQ(pages().tabText(0), QStringLiteral("Form Setup"));
    EXPECT_EQ(child<PlainLabel>(dialog, QStringLiteral("ElementTitle")).text(), QStringLiteral("Text Box"));
    EXPECT_TRUE(box(QStringLiteral("MaxLength")).isVisible());
    EXPECT_FALSE(box(QStringLiteral("Rows")).isVisible());
    EXPECT_EQ(child<QComboBox>(dialog, QStringLiteral("EncodeType")).currentText(), QString());
    // The grid has one row before anything is added. The first element fills it, which is why two
    // added elements later make two rows, not three.
    EXPECT_EQ(child<QTableWidget>(dialog, QStringLiteral("FormContents")).rowCount(), 1);
}

TEST_F(FormDialogTest, AKindButtonEmptiesTheFieldsAndShowsItsOwn)
{
    // Typed first so that the switch to another kind has something to clear.
    QTest::keyClicks(&box(QStringLiteral("Name")), QStringLiteral("q"));
    click(dialog, QStringLiteral("Submit Button"));
    EXPECT_EQ(box(QStringLiteral("Name")).text(), QString());
    // A submit button brings its own default text; the switch to an image below must remove it
    // again.
    EXPECT_EQ(box(QStringLiteral("DefaultValue")).text(), QStringLiteral("Submit"));
    EXPECT_FALSE(box(QStringLiteral("MaxLength")).isVisible());
    click(dialog, QStringLiteral("Image"));
    EXPECT_EQ(box(QStringLiteral("DefaultValue")).text(), QString());
    EXPECT_TRUE(box(QStringLiteral("Size")).isVisible());
    click(dialog, QStringLiteral("Insert Element"));
    // Fields left empty write no attributes, so the type stands alone.
    EXPECT_EQ(dialog.dialogResult()->StartTag, QStringLiteral("<INPUT TYPE=\"IMAGE\">"));
}

TEST_F(FormDialogTest, AddedElementsMakeTheForm)
{
    click(dialog, QStringLiteral("Dropdown List"));
    QTest::keyClicks(&box(QStringLiteral("Name")), QStringLiteral("c"));
    QTest::keyClicks(&box(QStringLiteral("Rows")), QStringLiteral("1"));
    child<QCheckBox>(dialog, QStringLiteral("MultipleSelection")).click();
    click(dialog, QStringLiteral("Add Element into form contents >>>>"));
    // Adding an element turns to the page with the form's contents.
    EXPECT_EQ(pages().currentIndex(), 2);
    click(dialog, QStringLiteral("<<<< Add another form Element"));
    click(dialog, QStringLiteral("Submit Button"));
    click(dialog, QStringLiteral("Add Element into form contents >>>>"));
    auto& grid = child<QTableWidget>(dialog, QStringLiteral("FormContents"));
    ASSERT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.item(0, 0)->text(), QStringLiteral(" 1"));
    // The value typed into Rows, padded with a leading space like the element's number in the
    // first column.
    EXPECT_EQ(grid.item(0, 9)->text(), QStringLiteral(" 1"));
    EXPECT_EQ(grid.item(1, 1)->text(), QStringLiteral("Submit Button"));
    EXPECT_EQ(grid.horizontalHeaderItem(11)->text(), QStringLiteral("HTML"));

    pages().setCurrentIndex(0);
    click(dialog, QStringLiteral("POST"));
    // The address is a combo box with an editable field, so the keys go to its inner line edit.
    QTest::keyClicks(child<QComboBox>(dialog, QStringLiteral("FormUrl")).lineEdit(), QStringLiteral("cgi/send"));
    click(dialog, QStringLiteral("&Insert Form"));
    // Elements follow in the order they were added, each ended by a line-break tag. With Rows at 1
    // the list is written with a single empty option, and the submit button keeps its default text
    // though nothing was typed for it.
    EXPECT_EQ(dialog.dialogResult()->StartTag,
              QStringLiteral("<FORM METHOD=post ACTION=\"cgi/send\">\r\n<SELECT MULTIPLE NAME=\"c\">\r\n<OPTION>\r\n"
                             "</SELECT><br>\r\n<INPUT TYPE=\"SUBMIT\" VALUE=\"Submit\"><br>\r\n</FORM>\r\n"));
}

TEST_F(FormDialogTest, QuickAsksOnlyAfterAChange)
{
    QTest::keyClicks(&box(QStringLiteral("Name")), QStringLiteral("q"));
    // After No the dialog must stay open with the change in place, so that the second click asks
    // again.
    t.ui.answer({Answer::No});
    click(dialog, QStringLiteral("&Quick"));
    EXPECT_EQ(t.ui.messages, (QList<Message>{{QStringLiteral("Lose all changes"), QStringLiteral("Are you sure ?"),
                                              MessageIcon::Question, MessageButtons::YesNo}}));
    EXPECT_TRUE(dialog.isVisible());
    t.ui.answer({Answer::Yes});
    click(dialog, QStringLiteral("&Quick"));
    EXPECT_EQ(dialog.dialogResult()->StartTag, QuickForm);
}

// Uses its own editor and dialog. The text box chosen on opening must not count as a change, or
// this click would raise the question.
TEST(FormDialogQuick, RightAfterOpeningAsksNothing)
{
    TestEditor t;
    FormDialog dialog(t.editor);
    dialog.show();
    click(dialog, QStringLiteral("&Quick"));
    EXPECT_TRUE(t.ui.messages.isEmpty());
    EXPECT_EQ(dialog.dialogResult()->StartTag, QuickForm);
}

} // namespace
