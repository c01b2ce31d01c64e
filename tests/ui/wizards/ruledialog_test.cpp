/*
 * Fills in the horizontal rule dialog and compares the tag it gives with the expected text. A
 * table of cases feeds one parameterised test, while separate tests cover the lists, the printing
 * of a case and the launcher that inserts the rule into a pane. The launcher runs modally, so its
 * button is pressed from the second function given to whileModal.
 */
#include "dialogdriver.h"
#include "core/documents/memorypane.h"
#include "testeditor.h"
#include "ui/wizards/ruledialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

// One filling of the dialog and the tag it must give. An empty width or thickness types nothing,
// and the matching attribute is then absent from the rule.
struct RuleCase
{
    const char* width;
    const char* unit; // the option button to click, or nullptr for the default
    const char* alignment;
    const char* thickness;
    bool noShading;
    const char* rule;
};

// A failing case names the rule it expected.
void PrintTo(const RuleCase& rule, std::ostream* out)
{
    *out << rule.rule;
}

class RuleDialogTest : public ::testing::TestWithParam<RuleCase>
{
protected:
    RuleDialogTest() { dialog.show(); }

    TestEditor t;
    RuleDialog dialog{t.editor};
};

TEST_P(RuleDialogTest, OkGivesTheRuleOfTheFields)
{
    const RuleCase& rule = GetParam();
    QTest::keyClicks(&child<QLineEdit>(dialog, QStringLiteral("Width")), QString::fromLatin1(rule.width));
    if (rule.unit)
        button(dialog, QString::fromLatin1(rule.unit)).click();
    // The alignment list is not editable, so setCurrentText picks the item with this text, and a
    // text not in the list would change nothing.
    child<QComboBox>(dialog, QStringLiteral("Alignment")).setCurrentText(QString::fromLatin1(rule.alignment));
    // Thickness is editable, so the keys go to its inner line edit, which Qt provides just for
    // editable boxes.
    QTest::keyClicks(child<QComboBox>(dialog, QStringLiteral("Thickness")).lineEdit(), QString::fromLatin1(rule.thickness));
    if (rule.noShading)
        button(dialog, QStringLiteral("No Shading")).click();
    click(dialog, QStringLiteral("&OK"));
    // A rule has no closing tag, so the second half of the pair is empty.
    EXPECT_EQ(dialog.dialogResult(), (TagPair{QString::fromLatin1(rule.rule), QString()}));
}

// The second and third cases differ in the unit alone: 50 gives WIDTH=50% by default and WIDTH=50
// after a click on Pixels. The alignment None leaves ALIGN out, and the last case shows that a
// thickness which is not a number is passed on as typed.
INSTANTIATE_TEST_SUITE_P(Rules, RuleDialogTest,
                         ::testing::Values(RuleCase{"", nullptr, "None", "", false, "<HR>"},
                                           RuleCase{"50", nullptr, "None", "", false, "<HR WIDTH=50%>"},
                                           RuleCase{"50", "Pixels", "None", "", false, "<HR WIDTH=50>"},
                                           RuleCase{"50", "Pixels", "Center", "3", true,
                                                    "<HR WIDTH=50 ALIGN=Center SIZE=3 NOSHADE>"},
                                           RuleCase{"", nullptr, "Left", "thick", false, "<HR ALIGN=Left SIZE=thick>"}));

// GoogleTest finds PrintTo by the type of its argument; without it a failing case would be shown
// as raw bytes.
TEST(RuleDialogCases, PrintAsTheRuleTheyExpect)
{
    EXPECT_EQ(::testing::PrintToString(RuleCase{"50", nullptr, "None", "", false, "<HR WIDTH=50%>"}), "<HR WIDTH=50%>");
}

TEST(RuleDialogLists, OfferTheAlignmentsAndThicknesses)
{
    TestEditor t;
    RuleDialog dialog(t.editor);
    auto& alignment = child<QComboBox>(dialog, QStringLiteral("Alignment"));
    auto& thickness = child<QComboBox>(dialog, QStringLiteral("Thickness"));
    EXPECT_FALSE(alignment.isEditable());
    EXPECT_EQ(alignment.currentText(), QStringLiteral("None"));
    ASSERT_EQ(alignment.count(), 4);
    EXPECT_EQ(alignment.itemText(3), QStringLiteral("Right"));
    EXPECT_TRUE(thickness.isEditable());
    EXPECT_EQ(thickness.currentText(), QString());
    // An empty first item and the numbers 1 to 10 make eleven, so an index equals the thickness it
    // offers.
    ASSERT_EQ(thickness.count(), 11);
    EXPECT_EQ(thickness.itemText(1), QStringLiteral("1"));
    EXPECT_EQ(thickness.itemText(10), QStringLiteral("10"));
    EXPECT_EQ(child<QRadioButton>(dialog, QStringLiteral("Percent")).text(), QStringLiteral("%"));
    EXPECT_TRUE(child<QRadioButton>(dialog, QStringLiteral("Percent")).isChecked());
    EXPECT_FALSE(child<QCheckBox>(dialog, QStringLiteral("NoShading")).isChecked());
}

TEST(RuleDialogLauncher, QuickPutsTheCaretAfterTheRuleInTheTagCase)
{
    TestEditor t;
    // With this setting off the inserted tag is in lower case.
    t.state.settings.UppercaseTags = false;
    t.openWindow(QStringLiteral("ab"));
    t.pane().setSelStart(1);
    whileModal([&] { EXPECT_TRUE(RunInsertWizard(t.editor, [&] { return runRuleDialog(t.editor, nullptr); })); },
               [](QWidget& dialog) { click(dialog, QStringLiteral("&Quick")); });
    EXPECT_EQ(t.pane().text(), QStringLiteral("a<hr>b"));
    // The caret was at 1 and the four characters of the tag went in there, so it ends at 5, just
    // before the "b".
    EXPECT_EQ(t.pane().selStart(), 5);
}

} // namespace
