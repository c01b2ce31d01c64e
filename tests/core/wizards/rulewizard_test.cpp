/*
 * Checks the horizontal rule as text and its insertion by the launcher that takes any dialog
 * function. BuildRule adds attributes to <HR> according to RuleFields. The fixture opens "abcdef"
 * with a selection and passes a ready rule through RunInsertWizard, which folds the tag case,
 * replaces the selection and places the caret.
 */
#include "core/base/commands/markers.h"
#include "testeditor.h"
#include "core/wizards/rulewizard.h"

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

TEST(BuildRule, AddsEachAttributeOnlyWhenItsFieldIsFilled)
{
    struct Case
    {
        RuleFields fields;
        QString rule;
    };
    // The fields stand in the order width, unit, alignment, size and no shade. The unit matters
    // only together with a width: 50 gives 50% or 50, and an empty width leaves WIDTH out even
    // with Percent chosen. NoRuleAlignment leaves ALIGN out.
    const Case cases[] = {
        {{}, "<HR>"},
        {{"50", SizeUnit::Percent, NoRuleAlignment, "", false}, "<HR WIDTH=50%>"},
        {{"50", SizeUnit::Pixels, NoRuleAlignment, "", false}, "<HR WIDTH=50>"},
        {{"50", SizeUnit::Pixels, "Center", "3", true}, "<HR WIDTH=50 ALIGN=Center SIZE=3 NOSHADE>"},
        {{"", SizeUnit::Percent, "Left", "", false}, "<HR ALIGN=Left>"},
        {{"", SizeUnit::Percent, NoRuleAlignment, "", true}, "<HR NOSHADE>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BuildRule(c.fields), c.rule);
}

class RuleWizard : public ::testing::Test
{
protected:
    // Runs the launcher on a pane holding "abcdef" with a selection, the dialog giving the rule.
    void insertRule(int selStart, int selLength, const QString& rule)
    {
        t.openWindow(QStringLiteral("abcdef"));
        t.pane().setSelStart(selStart);
        t.pane().setSelLength(selLength);
        RunInsertWizard(t.editor, [&] { return DialogResult(TagPair{rule, QString()}); });
    }

    TestEditor t;
};

TEST_F(RuleWizard, WithNothingSelectedTheCaretFollowsTheRule)
{
    insertRule(2, 0, BuildRule({"50", SizeUnit::Pixels, "Center", "3", true}));
    // Values keep the case they were written in; only names take the tag case.
    EXPECT_EQ(t.pane().text(), QStringLiteral("ab<HR WIDTH=50 ALIGN=Center SIZE=3 NOSHADE>cdef"));
    // Two characters stand before the rule and the rule is 41 long, so the caret is at 43.
    EXPECT_EQ(t.pane().selStart(), 43);
    EXPECT_EQ(t.pane().selLength(), 0);
}

TEST_F(RuleWizard, TheRuleTakesTheTagCase)
{
    t.state.settings.UppercaseTags = false;
    insertRule(0, 0, BuildRule({"50", SizeUnit::Percent, "Right", "", false}));
    EXPECT_EQ(t.pane().text(), QStringLiteral("<hr width=50% align=Right>abcdef"));
}

TEST_F(RuleWizard, AfterASelectionTheCaretStandsRightAfterTheRule)
{
    insertRule(1, 2, QuickRule);
    EXPECT_EQ(t.pane().text(), QStringLiteral("a<HR>def"));
    // The caret is counted from the start of the selection, not from its old end: 1 plus the 4
    // characters of <HR> gives 5.
    EXPECT_EQ(t.pane().selStart(), 5);
}

TEST_F(RuleWizard, TheCaretGoesNoFurtherThanTheEnd)
{
    // The selection reaches the end of the text, so the new text is 6 long and the caret at 6 is
    // its last possible place.
    insertRule(2, 4, QuickRule);
    EXPECT_EQ(t.pane().text(), QStringLiteral("ab<HR>"));
    EXPECT_EQ(t.pane().selStart(), 6);
}

TEST_F(RuleWizard, CancelInsertsNothing)
{
    t.openWindow(QStringLiteral("abcdef"));
    t.pane().setSelStart(3);
    // An empty DialogResult is how a dialog reports Cancel to this launcher.
    EXPECT_FALSE(RunInsertWizard(t.editor, [] { return DialogResult(); }));
    EXPECT_EQ(t.pane().text(), QStringLiteral("abcdef"));
    EXPECT_EQ(t.pane().selStart(), 3);
    EXPECT_EQ(t.state.tags.WizardResult(), Marker::Cancel);
    EXPECT_FALSE(t.changed(1));
}

} // namespace
