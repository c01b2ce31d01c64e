#include "core/wizards/listwizard.h"
#include "core/wizards/wizardcommands.h"
#include "testeditor.h"

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

const QStringList AlphaBeta = {QStringLiteral("alpha"), QStringLiteral("beta")};

TEST(BuildList, WritesEachKindWithItsTypeStartHeadingAndItems)
{
    // The fields are given by position: kind, heading, numbered type, bulleted type, start number
    // and items. Swapping the two types would still compile, as both take plain numbers here.
    struct Case
    {
        const char* what;
        ListFields fields;
        bool upper;
        QString list;
    };
    // Numbered types 1 to 5 give 1, a, A, i and I, and 0 gives no TYPE; bulleted types 1 to 3 give
    // circle, square and disc. The tags are upper case whatever the flag says. In these cases the
    // flag goes with quotes: "a" with upper-case tags and "A" with lower-case ones are quoted, so
    // later folding cannot change the numbering. Values that belong to another kind are ignored,
    // such as start 9 in the bulleted list.
    const Case cases[] = {
        {"numbered, roman, from 3", {ListKind::Numbered, QString(), 4, NoListType, QStringLiteral("3"), AlphaBeta}, false,
         QStringLiteral("<OL TYPE=i START=3>\r\n<LI>alpha\r\n<LI>beta\r\n</OL>\r\n")},
        {"numbered, small letters, upper-case tags", {ListKind::Numbered, QString(), 2, NoListType, QString(), {}}, true,
         QStringLiteral("<OL TYPE=\"a\">\r\n</OL>\r\n")},
        {"numbered, capitals, lower-case tags", {ListKind::Numbered, QString(), 3, NoListType, QString(), {}}, false,
         QStringLiteral("<OL TYPE=\"A\">\r\n</OL>\r\n")},
        {"numbered, capitals, upper-case tags", {ListKind::Numbered, QString(), 5, NoListType, QString(), {}}, true,
         QStringLiteral("<OL TYPE=I>\r\n</OL>\r\n")},
        {"numbered, digits", {ListKind::Numbered, QString(), 1, NoListType, QString(), {}}, true,
         QStringLiteral("<OL TYPE=1>\r\n</OL>\r\n")},
        {"numbered, Normal", {ListKind::Numbered, QString(), 0, NoListType, QString(), {}}, true,
         QStringLiteral("<OL>\r\n</OL>\r\n")},
        {"bulleted, soft square, with a heading", {ListKind::Bulleted, QStringLiteral("Fruit"), 3, 3, QStringLiteral("9"), AlphaBeta}, true,
         QStringLiteral("<UL TYPE=disc>\r\n<LH>Fruit</LH>\r\n<LI>alpha\r\n<LI>beta\r\n</UL>\r\n")},
        {"bulleted, circle", {ListKind::Bulleted, QString(), NoListType, 1, QString(), {}}, true,
         QStringLiteral("<UL TYPE=circle>\r\n</UL>\r\n")},
        {"bulleted, square", {ListKind::Bulleted, QString(), NoListType, 2, QString(), {}}, true,
         QStringLiteral("<UL TYPE=square>\r\n</UL>\r\n")},
        {"definition", {ListKind::Definition, QString(), 2, 1, QStringLiteral("3"), {QStringLiteral("Term")}}, true,
         QStringLiteral("<DL>\r\n<DT>Term<DD>\r\n</DL>\r\n")},
        {"plain", {ListKind::Plain, QString(), 2, 1, QStringLiteral("3"), {QStringLiteral("x"), QString()}}, true,
         QStringLiteral("<UL>\r\n<LI>x\r\n<LI>\r\n</UL>\r\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(BuildList(c.fields, c.upper), c.list);
    }
}

TEST(ListLines, EveryEndedLineIsAnItemAndALastOneWhenNotEmpty)
{
    // An empty line in the middle counts as an item, since leaving it out would lose a line of the
    // selection.
    EXPECT_EQ(listLines(QStringLiteral("a\r\n\r\nc")), (QStringList{QStringLiteral("a"), QString(), QStringLiteral("c")}));
    // The closing line break ends "b" and does not begin a third, empty item.
    EXPECT_EQ(listLines(QStringLiteral("a\r\nb\r\n")), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(listLines(QStringLiteral("\r\n")), QStringList{QString()});
    EXPECT_EQ(listLines(QStringLiteral("one")), QStringList{QStringLiteral("one")});
}

TEST(ListItems, KeepsAnEntryOrderAndASortedList)
{
    ListItems items;
    items.add(QStringLiteral("B"));
    items.add(QStringLiteral("a"));
    items.add(QStringLiteral("c"));
    // Sorting ignores letter case; by character code B would come before a.
    EXPECT_EQ(items.show(true), (QStringList{QStringLiteral("a"), QStringLiteral("B"), QStringLiteral("c")}));
    EXPECT_EQ(items.show(false), (QStringList{QStringLiteral("B"), QStringLiteral("a"), QStringLiteral("c")}));

    // Removed while sorted: the entry-order list is rebuilt from the sorted one.
    items.show(true);
    // The index counts in the order being shown. Position 1 is B in the sorted list, but would be
    // a in entry order.
    items.remove(1, true);
    EXPECT_EQ(items.show(false), (QStringList{QStringLiteral("a"), QStringLiteral("c")}));
    // Removed in entry order: the sorted list follows, sorted again.
    items.add(QStringLiteral("b"));
    // Entry order is now a, c, b, so index 0 takes out a and the sorted list becomes b, c.
    items.remove(0, false);
    EXPECT_EQ(items.show(true), (QStringList{QStringLiteral("b"), QStringLiteral("c")}));
    // Index 5 is past the two items left. The call has only to get through, because clear empties
    // the list before it is looked at again.
    items.remove(5, true);
    items.clear();
    EXPECT_EQ(items.show(false), QStringList());
}

class ListWizard : public ::testing::Test
{
protected:
    TestEditor t;
    // What the dialog was opened with, kept so that a test can check it after the command has
    // returned.
    ListKind kind{};
    QStringList items;

    // An empty optional stands for Cancel. The list is captured by value because the handler runs
    // later.
    void registerDialog(std::optional<QString> list)
    {
        t.ui.dialogs.set<Dialog::ListWizard>([this, list](Editor&, ListKind k, const QStringList& i) {
            kind = k;
            items = i;
            return list;
        });
    }
};

TEST_F(ListWizard, TheMenuOpensANumberedListAndTheListReplacesTheSelection)
{
    t.state.settings.UppercaseTags = false;
    t.openWindow(QStringLiteral("x\r\nalpha\r\n\r\nbeta\r\ny"));
    t.pane().setSelStart(3);
    // From 3 on, the selection holds alpha, an empty line and beta with their line breaks:
    // 5+2+2+4+2 = 15 characters.
    t.pane().setSelLength(15);
    t.ui.answer({Answer::Yes});
    // The answer is fixed and holds alpha alone. The pane must therefore show the dialog's list,
    // while the imported lines are checked separately through items.
    registerDialog(BuildList({ListKind::Numbered, QString(), 4, NoListType, QStringLiteral("3"), {QStringLiteral("alpha")}}, false));
    EXPECT_TRUE(OpenListWizard(t.editor));
    EXPECT_EQ(t.ui.messages, (QList<Message>{{QStringLiteral("Import Selected Text Lines ?"), QStringLiteral("Import Text ?"),
                                              MessageIcon::Question, MessageButtons::YesNo}}));
    EXPECT_EQ(kind, ListKind::Numbered);
    EXPECT_EQ(items, (QStringList{QStringLiteral("alpha"), QString(), QStringLiteral("beta")}));
    // The selection included the line break after beta, and the list ends with one of its own, so
    // y stays on its own line.
    EXPECT_EQ(t.pane().text(), QStringLiteral("x\r\n<ol type=i start=3>\r\n<li>alpha\r\n</ol>\r\ny"));
}

TEST_F(ListWizard, NoImportAndCancelLeaveTheDocument)
{
    t.openWindow(QStringLiteral("a\r\nb"));
    t.pane().setSelLength(4);
    t.ui.answer({Answer::No});
    registerDialog(std::nullopt);
    EXPECT_FALSE(OpenListWizard(t.editor));
    // After No the dialog still opens, but with no items.
    EXPECT_EQ(items, QStringList());
    EXPECT_EQ(t.pane().text(), QStringLiteral("a\r\nb"));
    // A cancelled list leaves an empty wizard result, unlike the link and marquee commands, whose
    // tests expect Marker::Cancel.
    EXPECT_EQ(t.state.tags.WizardResult(), QString());
    EXPECT_FALSE(t.changed(1));
}

TEST_F(ListWizard, NothingSelectedAsksNothing)
{
    t.openWindow(QStringLiteral("ab"));
    registerDialog(std::nullopt);
    EXPECT_FALSE(OpenListWizard(t.editor));
    // With no selection there is nothing to import, so the question must not appear; no answer is
    // prepared for it either.
    EXPECT_TRUE(t.ui.messages.isEmpty());
}

} // namespace
