/*
 * Pins down how named anchors are built, listed, chosen and inserted into a page. The first tests
 * call the text helpers directly, with no editor. The later ones run the two commands on a
 * TestEditor, whose dialogs are functions that the test sets beforehand, and then look at the
 * pane, the wizard result and the busy depth.
 */
#include "core/base/commands/markers.h"
#include "core/wizards/anchors.h"
#include "core/wizards/wizardcommands.h"
#include "testeditor.h"

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

TEST(BuildAnchor, WritesTheNameInUpperCaseAndNeverEndsTheValueEarly)
{
    EXPECT_EQ(BuildAnchor(QStringLiteral("top")), QStringLiteral("<A NAME=\"TOP\"></A>"));
    // The upper case of "ß" is "SS", so the value grows from five characters to six.
    EXPECT_EQ(BuildAnchor(QStringLiteral("Größe")), QStringLiteral("<A NAME=\"GRÖSSE\"></A>"));
    // The name has to be put in upper case before the quote is escaped, otherwise the entity would
    // come out as &QUOT;.
    EXPECT_EQ(BuildAnchor(QStringLiteral("a\"b")), QStringLiteral("<A NAME=\"A&quot;B\"></A>"));
    EXPECT_EQ(BuildAnchor(QString()), QStringLiteral("<A NAME=\"\"></A>"));
}

TEST(LocalAnchors, ListsTheNamedAnchorsOfThePageAsWritten)
{
    struct Case
    {
        const char* what;
        QString page;
        QStringList anchors;
    };
    // Each anchor comes back with "#" in front and its name in the page's own case. A value with
    // no closing quote ends at ">" or at the end of the page. The "ßßß" case guards the offsets:
    // those three letters become six in upper case, so a position found in an upper-cased copy
    // would miss the name in the page.
    const Case cases[] = {
        {"one in lower case", QStringLiteral("<p><a name=\"Intro\">Intro</a>"), {QStringLiteral("#Intro")}},
        {"several, in page order", QStringLiteral("<A NAME=\"b\"></A>text<A name=\"a\"></A>"),
         {QStringLiteral("#b"), QStringLiteral("#a")}},
        {"none", QStringLiteral("<a href=\"#x\">x</a>"), {}},
        {"an empty name", QStringLiteral("<A NAME=\"\"></A>"), {QStringLiteral("#")}},
        {"a name cut by \">\"", QStringLiteral("<A NAME=\"top>here</A>"), {QStringLiteral("#top")}},
        {"a name running to the end", QStringLiteral("<A NAME=\"end"), {QStringLiteral("#end")}},
        {"letters that grow in upper case before it",
         QStringLiteral("ßßß<a name=\"x\">"), {QStringLiteral("#x")}},
        {"without quotes it is no named anchor", QStringLiteral("<A NAME=top>"), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(localAnchors(c.page), c.anchors);
    }
}

TEST(ChosenAnchor, IsTheOnlyOneOrTheSelectedOneOrEmpty)
{
    const QStringList two = {QStringLiteral("#a"), QStringLiteral("#b")};
    // An index of -1 means that no row is selected. A single anchor is chosen even then, while two
    // anchors need a selection.
    EXPECT_EQ(chosenAnchor({QStringLiteral("#a")}, -1), QStringLiteral("#a"));
    EXPECT_EQ(chosenAnchor(two, 1), QStringLiteral("#b"));
    EXPECT_EQ(chosenAnchor(two, -1), QString());
    EXPECT_EQ(chosenAnchor({}, -1), QString());
    EXPECT_EQ(anchorName(QStringLiteral("#top")), QStringLiteral("top"));
    EXPECT_EQ(anchorName(QString()), QString());
}

class AnchorCommand : public ::testing::Test
{
protected:
    // Selects "Top" and takes the focus away, so that a test can tell whether the command gave the
    // focus back.
    AnchorCommand()
    {
        t.openWindow(QStringLiteral("Top of page"));
        t.pane().setSelStart(0);
        t.pane().setSelLength(3);
        t.pane().clearFocus();
    }

    // Makes the anchor dialog answer with the finished tag and no closing part. A test that
    // doesn't call this gets the cancelled dialog.
    void nameIt(const QString& name)
    {
        t.ui.dialogs.set<Dialog::Anchor>([name](Editor&) { return TagPair{BuildAnchor(name), QString()}; });
    }

    TestEditor t;
};

TEST_F(AnchorCommand, ReplacesTheSelectionInTheTagCaseWithTheCaretAfterTheAnchor)
{
    for (const bool upper : {true, false}) {
        SCOPED_TRACE(upper);
        t.state.settings.UppercaseTags = upper;
        // The pass before replaced the selected word, so text and selection are set up afresh.
        t.pane().setText(QStringLiteral("Top of page"));
        t.pane().setSelStart(0);
        t.pane().setSelLength(3);
        nameIt(QStringLiteral("top"));
        EXPECT_TRUE(InsertHypertextAnchor(t.editor));
        // Lower case reaches the tag and attribute names only; the quoted value stays "TOP".
        const QString anchor = upper ? QStringLiteral("<A NAME=\"TOP\"></A>") : QStringLiteral("<a name=\"TOP\"></a>");
        EXPECT_EQ(t.pane().text(), anchor + QStringLiteral(" of page"));
        EXPECT_EQ(t.pane().selStart(), anchor.size());
        EXPECT_TRUE(t.pane().hasFocus());
    }
}

TEST_F(AnchorCommand, CancelChangesNothingAndLeavesTheMarker)
{
    EXPECT_FALSE(InsertHypertextAnchor(t.editor));
    EXPECT_EQ(t.pane().text(), QStringLiteral("Top of page"));
    EXPECT_EQ(t.state.tags.WizardResult(), Marker::LinkDialog);
    EXPECT_FALSE(t.pane().hasFocus());
}

TEST_F(AnchorCommand, TheAnchorListOffersTheAnchorsOfTheActivePage)
{
    t.pane().setText(QStringLiteral("<a name=\"one\"></a><a name=\"two\"></a>"));
    QStringList offered;
    // The dialog records the list it is given and picks the last entry, which shows that the
    // command returns the dialog's choice and not simply the first anchor.
    t.ui.dialogs.set<Dialog::AnchorList>([&offered](Editor&, const QStringList& anchors) {
        offered = anchors;
        return std::optional<QString>(anchors.last());
    });
    EXPECT_EQ(PickLocalAnchor(t.editor), QStringLiteral("#two"));
    EXPECT_EQ(offered, (QStringList{QStringLiteral("#one"), QStringLiteral("#two")}));
    // Whatever busy state the command enters must be left again by the time it returns.
    EXPECT_EQ(t.ui.busyDepth, 0);
}

} // namespace
