/*
 * Tests two dialogs that hand back their result as a tag pair: one makes a named anchor from typed
 * text or a picked file, the other picks an anchor from a list. Both are shown without a modal
 * loop, so a test can click or type and then read dialogResult directly. An accepted dialog has a
 * result even when its text is empty, which keeps it distinct from a cancelled one.
 */
#include "dialogdriver.h"
#include "testeditor.h"
#include "ui/wizards/anchordialog.h"
#include "ui/wizards/anchorlistdialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

TEST(AnchorDialog, OkOrEnterGivesTheAnchorOfTheNameInUpperCase)
{
    TestEditor t;
    // A new dialog is made for each pass, since the first one is already closed. Return in the
    // name field must do the same as the OK button.
    for (const bool enter : {false, true}) {
        AnchorDialog dialog(t.editor);
        dialog.show();
        QTest::keyClicks(&child<QLineEdit>(dialog, QStringLiteral("AnchorName")), QStringLiteral("top"));
        if (enter)
            QTest::keyClick(&child<QLineEdit>(dialog, QStringLiteral("AnchorName")), Qt::Key_Return);
        else
            click(dialog, QStringLiteral("&OK"));
        EXPECT_FALSE(dialog.isVisible());
        // The typed top comes back as TOP, and the whole anchor with its closing tag sits in the
        // first half of the pair, leaving the second empty.
        EXPECT_EQ(dialog.dialogResult(), (TagPair{QStringLiteral("<A NAME=\"TOP\"></A>"), QString()}));
    }
}

TEST(AnchorDialog, AsksForTheNameAndCanTakeItFromAFile)
{
    TestEditor t;
    AnchorDialog dialog(t.editor);
    dialog.show();
    EXPECT_EQ(dialog.objectName(), QStringLiteral("Anchor"));
    bool prompted = false;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        prompted = prompted || label->text().startsWith(QStringLiteral("Please enter an name for your your new anchor."));
    EXPECT_TRUE(prompted);
    // With full paths switched off, the picked file's path reaches the name field as a.htm alone.
    // The setting and the file answer must be in place before the button is clicked.
    t.state.settings.FullWebPaths = false;
    t.ui.answerFile(QStringLiteral("/home/ann/web/a.htm"));
    click(dialog, QStringLiteral("..."));
    EXPECT_EQ(child<QLineEdit>(dialog, QStringLiteral("AnchorName")).text(), QStringLiteral("a.htm"));
    EXPECT_EQ(t.ui.fileDialogs.last().title, QStringLiteral("File URL ?"));
}

class AnchorList : public ::testing::Test
{
protected:
    // A negative select leaves the list without a selection. The fallback text lets a caller tell
    // a dialog that gave no result from one that was accepted with an empty anchor.
    QString okWith(const QStringList& anchors, int select)
    {
        AnchorListDialog dialog(t.editor, anchors);
        dialog.show();
        auto& list = child<QListWidget>(dialog, QStringLiteral("Anchors"));
        list.setFocus();
        if (select >= 0)
            list.item(select)->setSelected(true);
        click(dialog, QStringLiteral("&OK"));
        return dialog.dialogResult().value_or(TagPair{QStringLiteral("(cancelled)"), QString()}).StartTag;
    }

    TestEditor t;
};

TEST_F(AnchorList, OkTakesTheOnlyAnchorOrTheSelectedOneOrNothing)
{
    const QStringList two = {QStringLiteral("#a"), QStringLiteral("#b")};
    // A single anchor needs no selection. With two anchors and none selected, or with no anchors,
    // OK still closes the dialog but gives an empty text.
    EXPECT_EQ(okWith({QStringLiteral("#only")}, -1), QStringLiteral("#only"));
    EXPECT_EQ(okWith(two, 1), QStringLiteral("#b"));
    EXPECT_EQ(okWith(two, -1), QString());
    EXPECT_EQ(okWith({}, -1), QString());
}

TEST_F(AnchorList, ADoubleClickTakesThatAnchor)
{
    AnchorListDialog dialog(t.editor, {QStringLiteral("#a"), QStringLiteral("#b")});
    dialog.show();
    auto& list = child<QListWidget>(dialog, QStringLiteral("Anchors"));
    // Item rectangles are in the viewport's coordinates, so the mouse events below go to the
    // viewport and not to the list widget itself.
    const QPoint second = list.visualItemRect(list.item(1)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, second);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, second);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.dialogResult(), (TagPair{QStringLiteral("#b"), QString()}));
}

} // namespace
