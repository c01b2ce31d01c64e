/*
 * Checks the marquee dialog from its opening values to the element it builds. Each test makes its
 * own editor and dialog, works the widgets by object name or button text, and closes with Cancel
 * or Done. Done turns the fields into one start tag that holds the whole element, text and end tag
 * included. The colour dialog is answered from a queue, so its answer must be set before the
 * button is pressed.
 */
#include "dialogdriver.h"
#include "testeditor.h"
#include "ui/wizards/marqueedialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

TEST(MarqueeDialog, OpensWithTheSelectionAndTheDefaults)
{
    TestEditor t;
    t.openWindow(QStringLiteral("Say Hello"));
    // Offset 4 is the H and 5 characters reach the end, so the scroll text starts as "Hello".
    t.pane().setSelStart(4);
    t.pane().setSelLength(5);
    MarqueeDialog dialog(t.editor);
    dialog.show();
    EXPECT_EQ(child<QLineEdit>(dialog, QStringLiteral("ScrollText")).text(), QStringLiteral("Hello"));
    EXPECT_TRUE(button(dialog, QStringLiteral("None")).isChecked());
    EXPECT_TRUE(button(dialog, QStringLiteral("Left")).isChecked());
    EXPECT_TRUE(button(dialog, QStringLiteral("Pixels")).isChecked());
    auto& behaviour = child<QComboBox>(dialog, QStringLiteral("Behaviour"));
    EXPECT_FALSE(behaviour.isEditable());
    // Index -1 means that no behaviour is chosen yet; the box cannot be typed into, so a choice
    // has to come from its list.
    EXPECT_EQ(behaviour.currentIndex(), -1);
    auto& loop = child<QComboBox>(dialog, QStringLiteral("Loop"));
    EXPECT_EQ(loop.currentText(), QString());
    // "Unlimited" and the numbers 1 to 10 make 11 entries, while the text of the box starts empty.
    EXPECT_EQ(loop.count(), 11);
    EXPECT_EQ(child<QScrollBar>(dialog, QStringLiteral("BackgroundGreen")).value(), 192);
    EXPECT_EQ(child<QScrollBar>(dialog, QStringLiteral("TextColourRed")).value(), 0);
    // The steps matter to the test below, where one single step on the blue bar gives the colour
    // #000005.
    EXPECT_EQ(child<QScrollBar>(dialog, QStringLiteral("TextColourRed")).singleStep(), 5);
    EXPECT_EQ(child<QScrollBar>(dialog, QStringLiteral("TextColourRed")).pageStep(), 10);
    click(dialog, QStringLiteral("&Cancel"));
    // The text taken from the selection does not count as a change, so Cancel closes without a
    // question.
    EXPECT_TRUE(t.ui.messages.isEmpty());
}

TEST(MarqueeDialog, DoneGivesTheElementOfTheFields)
{
    // No page is opened here, so the scroll text starts empty and "Hi" is all it holds. Each later
    // step fills one attribute of the expected element.
    TestEditor t;
    MarqueeDialog dialog(t.editor);
    dialog.show();
    QTest::keyClicks(&child<QLineEdit>(dialog, QStringLiteral("ScrollText")), QStringLiteral("Hi"));
    click(dialog, QStringLiteral("Middle"));
    child<QComboBox>(dialog, QStringLiteral("Behaviour")).setCurrentIndex(1);
    // Typed exactly as the list spells it, "Unlimited" goes out as loop=infinite.
    QTest::keyClicks(child<QComboBox>(dialog, QStringLiteral("Loop")).lineEdit(), QStringLiteral("Unlimited"));
    click(dialog, QStringLiteral("Right"));
    QTest::keyClicks(&child<QLineEdit>(dialog, QStringLiteral("Height")), QStringLiteral("50"));
    click(dialog, QStringLiteral("Percent"));
    // The answer is queued before the click because the colour dialog runs inside it. It starts
    // from the grey 192, 192, 192 of the background bars, and the yellow answer comes out as
    // bgcolor=#FFFF00.
    t.ui.answerColour(colourNumber(255, 255, 0));
    click(dialog, QStringLiteral("Choose A Colour"));
    EXPECT_EQ(t.ui.colourDialogStarts, QList<ColourNumber>{colourNumber(192, 192, 192)});
    // One step moves the blue bar from 0 to 5, hence color=#000005; the red and green bars stay at
    // 0.
    child<QScrollBar>(dialog, QStringLiteral("TextColourBlue")).triggerAction(QAbstractSlider::SliderSingleStepAdd);
    click(dialog, QStringLiteral("&Done"));
    EXPECT_EQ(dialog.dialogResult()->StartTag,
              QStringLiteral("<MARQUEE align=middle behavior=slide loop=infinite direction=right height=50% "
                             "color=#000005 bgcolor=#FFFF00>Hi</MARQUEE>"));
}

// The loop box offers "Unlimited", "1" to "10"; what is typed goes out as typed, also once the
// person has left the field, never completed or matched to an item.
TEST(MarqueeDialog, TheLoopGoesOutAsTyped)
{
    // The exact spelling "Unlimited" is the one case here that is translated. The expected
    // attributes have a space on both sides, so " loop=Un " cannot be satisfied by a text
    // completed to "Unlimited".
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("unlimited"), QStringLiteral(" loop=unlimited ")},
        {QStringLiteral("Un"), QStringLiteral(" loop=Un ")},
        {QStringLiteral("Unlimited"), QStringLiteral(" loop=infinite ")},
    };
    for (const auto& [typed, attribute] : cases) {
        SCOPED_TRACE(typed.toStdString());
        // A new editor and dialog for each text, since Done closes the dialog and nothing typed
        // may carry over.
        TestEditor t;
        MarqueeDialog dialog(t.editor);
        dialog.show();
        // An editable combo box completes and matches through its inner line edit, so the keys and
        // the signal go to that line edit and not to the box.
        QLineEdit& loop = *child<QComboBox>(dialog, QStringLiteral("Loop")).lineEdit();
        QTest::keyClicks(&loop, typed);
        Q_EMIT loop.editingFinished(); // as leaving the field does
        click(dialog, QStringLiteral("&Done"));
        EXPECT_TRUE(dialog.dialogResult()->StartTag.contains(attribute)) << dialog.dialogResult()->StartTag.toStdString();
    }
}

} // namespace
