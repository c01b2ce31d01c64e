/*
 * Checks the marquee element first as text and then as inserted into a document. BuildMarquee
 * starts from default MarqueeFields and writes an attribute only when its field calls for it,
 * except for the direction, which appears in every row. The fixture's run method lets the dialog
 * answer with a built element and opens the wizard, so a test first prepares the window, the
 * selection and the settings. OpeningMarqueeFields supplies the starting fields, including the
 * selected text.
 */
#include "core/base/text/colourcodes.h"
#include "core/base/commands/markers.h"
#include "core/wizards/marqueewizard.h"
#include "core/wizards/wizardcommands.h"
#include "testeditor.h"

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

TEST(BuildMarquee, WritesEachAttributeOnlyUnderItsCondition)
{
    struct Case
    {
        const char* what;
        std::function<void(MarqueeFields&)> fill;
        QString element;
    };
    // Behaviour 0 is written as scroll, 1 as slide and 2 as alternate, and the default writes no
    // attribute. The loop text is compared with exact letter case, so "Unlimited" becomes infinite
    // while "unlimited" passes through as typed. The unit adds a percent sign to both sizes or
    // nothing, so 50 becomes 50% or stays 50. A background of 192, 192, 192 and a text colour of
    // 0, 0, 0 count as not chosen, even when they are set explicitly.
    const Case cases[] = {
        {"defaults", [](MarqueeFields&) {}, QStringLiteral("<MARQUEE direction=left></MARQUEE>")},
        {"back and forth, unlimited, red text",
         [](MarqueeFields& f) {
             f.text = QStringLiteral("Hello");
             f.behaviour = 2;
             f.loop = QStringLiteral("Unlimited");
             f.textColour = colourNumber(255, 0, 0);
         },
         QStringLiteral("<MARQUEE behavior=alternate loop=infinite direction=left color=#FF0000>Hello</MARQUEE>")},
        {"a loop text in small letters is written as typed", [](MarqueeFields& f) { f.loop = QStringLiteral("unlimited"); },
         QStringLiteral("<MARQUEE loop=unlimited direction=left></MARQUEE>")},
        {"percent sizes",
         [](MarqueeFields& f) {
             f.height = QStringLiteral("50");
             f.width = QStringLiteral("80");
             f.unit = SizeUnit::Percent;
         },
         QStringLiteral("<MARQUEE direction=left height=50% width=80%></MARQUEE>")},
        {"pixel sizes",
         [](MarqueeFields& f) {
             f.height = QStringLiteral("50");
             f.width = QStringLiteral("80");
         },
         QStringLiteral("<MARQUEE direction=left height=50 width=80></MARQUEE>")},
        {"every field in order",
         [](MarqueeFields& f) {
             f.text = QStringLiteral("a <b>b</b>");
             f.alignment = BoxAlignment::Bottom;
             f.behaviour = 0;
             f.loop = QStringLiteral("3");
             f.direction = MarqueeDirection::Right;
             f.step = QStringLiteral("4");
             f.delay = QStringLiteral("90");
             f.horizontalSpace = QStringLiteral("5");
             f.verticalSpace = QStringLiteral("6");
             f.background = colourNumber(0, 0, 255);
         },
         QStringLiteral("<MARQUEE align=bottom behavior=scroll loop=3 direction=right scrollamount=4 scrolldelay=90 "
                        "hspace=5 vspace=6 bgcolor=#0000FF>a <b>b</b></MARQUEE>")},
        {"slide, top", [](MarqueeFields& f) {
             f.behaviour = 1;
             f.alignment = BoxAlignment::Top;
         },
         QStringLiteral("<MARQUEE align=top behavior=slide direction=left></MARQUEE>")},
        {"the default colours write nothing", [](MarqueeFields& f) {
             f.background = colourNumber(192, 192, 192);
             f.textColour = colourNumber(0, 0, 0);
         },
         QStringLiteral("<MARQUEE direction=left></MARQUEE>")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MarqueeFields fields;
        c.fill(fields);
        EXPECT_EQ(BuildMarquee(fields), c.element);
    }
}

class MarqueeWizard : public ::testing::Test
{
protected:
    void run(const MarqueeFields& fields)
    {
        // The element is built inside the handler from a copy of the fields, as the dialog would
        // do on OK. Its names arrive in the builder's own case, and the launcher folds them to the
        // tag case.
        t.ui.dialogs.set<Dialog::MarqueeWizard>(
            [fields](Editor&) { return DialogResult(TagPair{BuildMarquee(fields), QString()}); });
        EXPECT_TRUE(OpenMarqueeWizard(t.editor));
        EXPECT_EQ(t.state.tags.tagPair, TagPair());
    }

    TestEditor t;
};

TEST_F(MarqueeWizard, WithNothingSelectedTheCaretStandsBeforeTheElement)
{
    // With KeepSelectedText off and nothing selected, the caret keeps its old position 1 and so
    // ends up in front of the new element.
    t.state.settings.KeepSelectedText = false;
    t.openWindow(QStringLiteral("ab"));
    t.pane().setSelStart(1);
    run(OpeningMarqueeFields(t.editor));
    EXPECT_EQ(t.pane().text(), QStringLiteral("a<MARQUEE DIRECTION=left></MARQUEE>b"));
    EXPECT_EQ(t.pane().selStart(), 1);
    EXPECT_EQ(t.pane().selLength(), 0);
}

TEST_F(MarqueeWizard, KeepSelectedTextSelectsTheElementAndTheScrollTextKeepsItsCase)
{
    t.state.settings.KeepSelectedText = true;
    t.state.settings.UppercaseTags = false;
    t.openWindow(QStringLiteral("Say Hello"));
    // Position 4 and length 5 cover "Hello", which has to arrive as the scroll text in the opening
    // fields.
    t.pane().setSelStart(4);
    t.pane().setSelLength(5);
    MarqueeFields fields = OpeningMarqueeFields(t.editor);
    EXPECT_EQ(fields.text, QStringLiteral("Hello"));
    fields.behaviour = 2;
    fields.loop = UnlimitedLoop;
    fields.textColour = colourNumber(255, 0, 0);
    run(fields);
    // MARQUEE and the attribute names are lowered, while the colour FF0000 and the text "Hello"
    // keep their capitals.
    const QString element = QStringLiteral("<marquee behavior=alternate loop=infinite direction=left color=#FF0000>Hello</marquee>");
    EXPECT_EQ(t.pane().text(), QStringLiteral("Say ") + element);
    // The selection now covers the whole element in place of the old word. It still starts at 4,
    // but its length has grown from 5 to the length of the element.
    EXPECT_EQ(t.pane().selStart(), 4);
    EXPECT_EQ(t.pane().selLength(), element.size());
}

TEST_F(MarqueeWizard, CancelLeavesTheDocumentAndTheCancelMarker)
{
    t.openWindow(QStringLiteral("ab"));
    t.pane().setSelLength(1);
    // The dialog has no handler, so it ends as Cancel. The window sits in slot 1, and that slot
    // must not be marked as changed.
    EXPECT_FALSE(OpenMarqueeWizard(t.editor));
    EXPECT_EQ(t.pane().text(), QStringLiteral("ab"));
    EXPECT_EQ(t.state.tags.WizardResult(), Marker::Cancel);
    EXPECT_FALSE(t.changed(1));
}

} // namespace
