/*
 * Checks how a tag is found around the caret and what a double click in the pane does with it. The
 * first test calls tagAtCaret on plain text; the others open a marked text, prepare the dialog's
 * answer with editorGives and then call PaneDoubleClicked. The results are read from the pane, the
 * recorded tags and WizardResult().
 */
#include "core/base/commands/markers.h"
#include "core/base/program/programstate.h"
#include "core/documents/undo.h"
#include "core/tags/tagatcaret.h"
#include "markedpane.h"
#include "testeditor.h"

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

TEST(TagAtCaret, FindsTheTagAroundTheCaret)
{
    struct Case
    {
        QString text; // "|" marks the caret
        // Start offset and length of the tag, brackets included: in a<B>c the tag starts at 1 and
        // is 3 long.
        std::optional<TagSpan> tag;
    };
    // With the caret just after the opening bracket, this filler makes the closing bracket exactly
    // the TagSearchAfter-th character after the caret, the last one still found. One more x puts
    // it out of reach. The cases with TagSearchBefore test the same limit backwards.
    const QString far(TagSearchAfter - 1, u'x');
    const Case cases[] = {
        {QStringLiteral("a<|B>c"), TagSpan{1, 3}},
        {QStringLiteral("a<B|>c"), TagSpan{1, 3}},
        {QStringLiteral("<IMG SR|C=\"a.gif\">"), TagSpan{0, 17}},
        {QStringLiteral("<IMG\r\nSRC=a.gif |ALT=x>"), TagSpan{0, 22}},
        {QStringLiteral("a|<B>c"), std::nullopt},
        {QStringLiteral("a<B>|c"), std::nullopt},
        {QStringLiteral("<B>pl|ain</B>"), std::nullopt},
        {QStringLiteral("<A| <B>"), std::nullopt},
        {QStringLiteral("<A |HREF=x"), std::nullopt},
        {QStringLiteral("HREF=|x>"), std::nullopt},
        {QStringLiteral("|"), std::nullopt},
        {QStringLiteral("<|") + far + QStringLiteral(">"), TagSpan{0, TagSearchAfter + 1}},
        {QStringLiteral("<|") + far + QStringLiteral("x>"), std::nullopt},
        {QStringLiteral("<") + QString(TagSearchBefore - 1, u'x') + QStringLiteral("|>"), TagSpan{0, TagSearchBefore + 1}},
        {QStringLiteral("<x") + QString(TagSearchBefore - 1, u'x') + QStringLiteral("|>"), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.left(40).toStdString());
        // The marker's offset is also the caret's offset once the marker is removed: a<|B>c gives
        // caret 2 in a<B>c.
        const int caret = int(c.text.indexOf(u'|'));
        QString text = c.text;
        text.remove(caret, 1);
        EXPECT_EQ(tagAtCaret(text, caret), c.tag);
    }
}

class DoubleClick : public ::testing::Test
{
protected:
    // The Tag Editor as a stand-in: it records the tag it was opened on and gives the answer.
    void editorGives(std::optional<QString> answer)
    {
        // Runs later, during the double click, so the answer is captured by value.
        t.ui.dialogs.set<Dialog::TagEditor>([this, answer](Editor&, const QString& tag) {
            shownTags << tag;
            return answer;
        });
    }

    TestEditor t;
    QStringList shownTags;
};

TEST_F(DoubleClick, ReplacesTheTagAndLeavesTheNewOneSelected)
{
    t.openMarked(QStringLiteral("x<b|>y"));
    editorGives(QStringLiteral("<B CLASS=\"z\">"));
    PaneDoubleClicked(t.editor);
    EXPECT_EQ(shownTags, QStringList{QStringLiteral("<b>")});
    EXPECT_EQ(marked(t.pane()), QStringLiteral("x[<B CLASS=\"z\">]y"));
    EXPECT_EQ(t.state.tags.WizardResult(), Marker::TagEditRequest);
    // Undo brings back the old tag as a selection, not the bare caret that stood inside it before
    // the double click.
    UndoLast(t.editor);
    EXPECT_EQ(marked(t.pane()), QStringLiteral("x[<b>]y"));
}

TEST_F(DoubleClick, CancelLeavesTheOldTagSelected)
{
    t.openMarked(QStringLiteral("x<|b>y"));
    editorGives(std::nullopt);
    PaneDoubleClicked(t.editor);
    EXPECT_EQ(marked(t.pane()), QStringLiteral("x[<b>]y"));
    EXPECT_EQ(t.state.tags.WizardResult(), Marker::TagEditRequest);
    // Selecting the tag does not count as a change to the document.
    EXPECT_FALSE(t.changed(1));
}

TEST_F(DoubleClick, OutsideATagOpensNothing)
{
    t.openMarked(QStringLiteral("<b>x|y</b>"));
    // An answer is ready even though no dialog should open, so a dialog opened by mistake would
    // show in both the recorded tags and the text.
    editorGives(QStringLiteral("<I>"));
    PaneDoubleClicked(t.editor);
    EXPECT_TRUE(shownTags.isEmpty());
    EXPECT_EQ(marked(t.pane()), QStringLiteral("<b>x|y</b>"));
    EXPECT_EQ(t.state.tags.WizardResult(), NoTagAtCaret);
}

TEST_F(DoubleClick, WithoutADocumentOpensNothing)
{
    editorGives(QStringLiteral("<I>"));
    PaneDoubleClicked(t.editor);
    EXPECT_TRUE(shownTags.isEmpty());
}

} // namespace
