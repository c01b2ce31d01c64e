/*
 * Checks the list dialog, which collects items and writes them as an HTML list of the chosen kind.
 * Each test passes the kind and the starting items to the constructor, changes the list through
 * the widgets and compares what the Items box shows. The two helpers read that box and add an item
 * by keyboard. Removing and clearing ask first, so their answers are queued before the click, and
 * OK writes the items in the order shown.
 */
#include "dialogdriver.h"
#include "testeditor.h"
#include "ui/wizards/listdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

QStringList shownItems(const QWidget& dialog)
{
    auto& list = child<QListWidget>(dialog, QStringLiteral("Items"));
    QStringList items;
    for (int row = 0; row < list.count(); ++row)
        items << list.item(row)->text();
    return items;
}

void addItem(const QWidget& dialog, const QString& item)
{
    auto& line = child<QLineEdit>(dialog, QStringLiteral("NewLine"));
    QTest::keyClicks(&line, item);
    // Return adds the typed item and empties the line, so the next call starts with a clear box.
    QTest::keyClick(&line, Qt::Key_Return);
}

TEST(ListDialog, ShowsTheFieldsOfTheKindChosen)
{
    TestEditor t;
    ListDialog dialog(t.editor, ListKind::Numbered, {});
    dialog.show();
    auto& numbered = child<QComboBox>(dialog, QStringLiteral("NumberedType"));
    auto& bulleted = child<QComboBox>(dialog, QStringLiteral("BulletedType"));
    auto& start = child<QLineEdit>(dialog, QStringLiteral("Start"));
    EXPECT_TRUE(button(dialog, QStringLiteral("Numbered List")).isChecked());
    EXPECT_TRUE(numbered.isVisible());
    // No numbering type is chosen at first, which is index -1 and not the first entry.
    EXPECT_EQ(numbered.currentIndex(), -1);
    EXPECT_FALSE(bulleted.isVisible());
    EXPECT_TRUE(start.isVisible());
    EXPECT_FALSE(button(dialog, QStringLiteral("&Quick")).isEnabled());
    // The space at the end belongs to the caption and has to be given for the button to be found.
    click(dialog, QStringLiteral("Bulleted List "));
    EXPECT_FALSE(numbered.isVisible());
    EXPECT_TRUE(bulleted.isVisible());
    EXPECT_FALSE(start.isVisible());
    click(dialog, QStringLiteral("Definition List"));
    EXPECT_FALSE(bulleted.isVisible());
}

TEST(ListDialog, EnterAddsItemsAndSortingShowsThemAlphabetically)
{
    TestEditor t;
    t.state.settings.UppercaseTags = false;
    ListDialog dialog(t.editor, ListKind::Bulleted, {QStringLiteral("c")});
    dialog.show();
    addItem(dialog, QStringLiteral("B"));
    addItem(dialog, QStringLiteral("a"));
    EXPECT_EQ(child<QLineEdit>(dialog, QStringLiteral("NewLine")).text(), QString());
    EXPECT_EQ(shownItems(dialog), (QStringList{QStringLiteral("c"), QStringLiteral("B"), QStringLiteral("a")}));
    child<QCheckBox>(dialog, QStringLiteral("SortList")).click();
    // Sorting ignores case: by character code B would come before a.
    EXPECT_EQ(shownItems(dialog), (QStringList{QStringLiteral("a"), QStringLiteral("B"), QStringLiteral("c")}));

    auto& list = child<QListWidget>(dialog, QStringLiteral("Items"));
    // Row 1 is counted in the sorted order a, B, c, so B is the item removed, although c was the
    // first one entered.
    list.setCurrentRow(1);
    t.ui.answer({Answer::Yes});
    click(dialog, QStringLiteral("&Remove from list"));
    EXPECT_EQ(t.ui.messages.last(), (Message{QStringLiteral("Remove current list item ?"), QStringLiteral("Are you sure ?"),
                                             MessageIcon::Question, MessageButtons::YesNo}));
    child<QCheckBox>(dialog, QStringLiteral("SortList")).click();
    // Switching the sorting off does not bring back the order of entry, which would be c, a.
    EXPECT_EQ(shownItems(dialog), (QStringList{QStringLiteral("a"), QStringLiteral("c")}));

    child<QComboBox>(dialog, QStringLiteral("BulletedType")).setCurrentIndex(2);
    click(dialog, QStringLiteral("&OK"));
    // Type index 2 is written as square. The tags are in upper case even with UppercaseTags off.
    EXPECT_EQ(dialog.dialogResult()->StartTag, QStringLiteral("<UL TYPE=square>\r\n<LI>a\r\n<LI>c\r\n</UL>\r\n"));
}

TEST(ListDialog, RemoveWithNothingSelectedAsksNothingAndClearAllAsks)
{
    TestEditor t;
    ListDialog dialog(t.editor, ListKind::Plain, {QStringLiteral("x"), QStringLiteral("y")});
    dialog.show();
    // Without a current row there is nothing to remove, so no question appears. No answer has been
    // queued for one either.
    click(dialog, QStringLiteral("&Remove from list"));
    EXPECT_TRUE(t.ui.messages.isEmpty());
    // The answers are used in order: the first Clear All is refused and both items stay, the
    // second empties the list.
    t.ui.answer({Answer::No, Answer::Yes});
    click(dialog, QStringLiteral("Clear All"));
    EXPECT_EQ(shownItems(dialog).size(), 2);
    click(dialog, QStringLiteral("Clear All"));
    EXPECT_EQ(t.ui.messageTexts(), (QStringList{QStringLiteral("Clear all of current list ?"),
                                                QStringLiteral("Clear all of current list ?")}));
    EXPECT_TRUE(shownItems(dialog).isEmpty());
    click(dialog, QStringLiteral("&OK"));
    // An empty list is still a valid result, an opening and a closing tag with no LI between them.
    // The plain kind writes no TYPE.
    EXPECT_EQ(dialog.dialogResult()->StartTag, QStringLiteral("<UL>\r\n</UL>\r\n"));
}

} // namespace
