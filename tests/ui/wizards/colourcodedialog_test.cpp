/*
 * Checks that the three scroll bars, their number labels, the code box and the sample stay in
 * step, and that Done returns the code as the first half of a tag pair. Colours enter through the
 * bars or through the colour chooser, whose answers are queued in t.ui. The last test runs the
 * dialog modally through the insert wizard, to see the code arrive in a document.
 */
#include "dialogdriver.h"
#include "core/documents/memorypane.h"
#include "testeditor.h"
#include "ui/wizards/colourcodedialog.h"
#include "ui/wizards/coloursample.h"
#include "core/wizards/wizardframe.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

class ColourCodeDialogTest : public ::testing::Test
{
protected:
    ColourCodeDialogTest() { dialog.show(); }

    QScrollBar& bar(const char* name) { return child<QScrollBar>(dialog, QString::fromLatin1(name)); }
    // A number label is named after its bar with Value added, so Red is looked up as RedValue.
    QString label(const char* name) { return child<QLabel>(dialog, QString::fromLatin1(name) + QStringLiteral("Value")).text(); }
    QString codeBox() { return child<QLineEdit>(dialog, QStringLiteral("ColourCode")).text(); }
    ColourNumber sample() { return child<ColourSample>(dialog, QStringLiteral("Sample")).colour(); }

    // The dialog is built from this editor and must stay declared after it.
    TestEditor t;
    ColourCodeDialog dialog{t.editor};
};

TEST_F(ColourCodeDialogTest, StartsAtBlack)
{
    for (const char* name : {"Red", "Green", "Blue"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(bar(name).value(), 0);
        EXPECT_EQ(bar(name).maximum(), 255);
        EXPECT_EQ(bar(name).singleStep(), 1);
        EXPECT_EQ(bar(name).pageStep(), 15);
        EXPECT_EQ(label(name), QStringLiteral("0"));
    }
    EXPECT_EQ(codeBox(), QStringLiteral("#000000"));
    EXPECT_TRUE(child<QLineEdit>(dialog, QStringLiteral("ColourCode")).isReadOnly());
    EXPECT_EQ(sample(), colourNumber(0, 0, 0));
    // Done without touching a bar still gives a result, the code for black.
    click(dialog, QStringLiteral("&Done"));
    EXPECT_EQ(dialog.dialogResult(), (TagPair{QStringLiteral("#000000"), QString()}));
}

TEST_F(ColourCodeDialogTest, TheBarsMixTheColourAndItsCode)
{
    bar("Red").setValue(255);
    bar("Green").setValue(128);
    // One page step up goes from 0 to 15 and one down returns to 0, so the label has to follow
    // steps as well as direct values.
    bar("Blue").triggerAction(QAbstractSlider::SliderPageStepAdd);
    bar("Blue").triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(label("Red"), QStringLiteral("255"));
    EXPECT_EQ(label("Green"), QStringLiteral("128"));
    EXPECT_EQ(label("Blue"), QStringLiteral("0"));
    // Two hexadecimal digits for each bar: 255 is FF, 128 is 80 and 0 is padded to 00.
    EXPECT_EQ(codeBox(), QStringLiteral("#FF8000"));
    EXPECT_EQ(sample(), colourNumber(255, 128, 0));
    click(dialog, QStringLiteral("&Done"));
    EXPECT_EQ(dialog.dialogResult(), (TagPair{QStringLiteral("#FF8000"), QString()}));
}

TEST_F(ColourCodeDialogTest, ChooseAColourSetsTheBarsFromTheSample)
{
    // A green of 20 makes the starting colour differ from black, so the check below shows that the
    // chooser opens on the current mix.
    bar("Green").setValue(20);
    t.ui.answerColour(colourNumber(10, 11, 12));
    click(dialog, QStringLiteral("Choose a Colour"));
    EXPECT_EQ(t.ui.colourDialogStarts, QList<ColourNumber>{colourNumber(0, 20, 0)});
    EXPECT_EQ(bar("Red").value(), 10);
    EXPECT_EQ(bar("Green").value(), 11);
    EXPECT_EQ(bar("Blue").value(), 12);
    EXPECT_EQ(codeBox(), QStringLiteral("#0A0B0C"));

    // No colour stands for a chooser left without a choice; the earlier 10, 11, 12 must survive
    // it.
    t.ui.answerColour(std::nullopt);
    click(dialog, QStringLiteral("Choose a Colour"));
    EXPECT_EQ(codeBox(), QStringLiteral("#0A0B0C"));
    EXPECT_EQ(sample(), colourNumber(10, 11, 12));
}

TEST(ColourCodeLauncher, TheCodeReplacesTheSelection)
{
    TestEditor t;
    t.openWindow(QStringLiteral("<BODY BGCOLOR=\"red\">"));
    // Fifteen characters come before the r of red, up to and including the opening quote.
    // Selecting the next three replaces the value and leaves both quotes in place.
    t.pane().setSelStart(15);
    t.pane().setSelLength(3);
    whileModal([&] { EXPECT_TRUE(RunInsertWizard(t.editor, [&] { return runColourCodeDialog(t.editor, nullptr); })); },
               [](QWidget& dialog) {
                   child<QScrollBar>(dialog, QStringLiteral("Red")).setValue(255);
                   click(dialog, QStringLiteral("&Done"));
               });
    EXPECT_EQ(t.pane().text(), QStringLiteral("<BODY BGCOLOR=\"#FF0000\">"));
}

} // namespace
