#include "core/base/state/undostack.h"
#include "qstringprinter.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace qhtml;

namespace {

// Snapshots kept apart from the next one come back whole, whatever the two share: a keystroke in
// the middle, text put in or taken out at either end, nothing in common, the same text again.
TEST(UndoStack, EverySnapshotComesBackWholeNewestFirst)
{
    const QString page = QStringLiteral("<p>a page</p>\r\n").repeated(50);
    const QStringList texts{page,
                            page.left(300) + u'x' + page.mid(300),
                            page.left(300) + QStringLiteral("xy") + page.mid(300),
                            QStringLiteral("<html>") + page,
                            QStringLiteral("<html>") + page,
                            QStringLiteral("nothing alike"),
                            QString(),
                            page.left(10)};
    UndoStack stack;
    for (int i = 0; i < int(texts.size()); ++i)
        stack.push({texts.at(i), i, 1});
    ASSERT_EQ(stack.count(), UndoStack::Capacity);
    for (int i = int(texts.size()) - 1; i >= int(texts.size()) - UndoStack::Capacity; --i) {
        EXPECT_EQ(stack.newest().text, texts.at(i)) << i;
        const PaneSnapshot popped = stack.popNewest();
        EXPECT_EQ(popped.text, texts.at(i)) << i;
        EXPECT_EQ(popped.selStart, i);
    }
    EXPECT_TRUE(stack.isEmpty());
}

// A new snapshot after an undo starts from the one that is newest then.
TEST(UndoStack, PushingAfterAPopKeepsTheOlderOnesWhole)
{
    UndoStack stack;
    stack.push({QStringLiteral("abc"), 0, 0});
    stack.push({QStringLiteral("abXc"), 0, 0});
    EXPECT_EQ(stack.popNewest().text, QStringLiteral("abXc"));
    stack.push({QStringLiteral("aYbc"), 0, 0});
    EXPECT_EQ(stack.popNewest().text, QStringLiteral("aYbc"));
    EXPECT_EQ(stack.popNewest().text, QStringLiteral("abc"));
}

} // namespace
