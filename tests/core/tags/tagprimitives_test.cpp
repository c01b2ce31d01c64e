/*
 * Exercises the basic edits that put tags into a document, and the modal dialog wrapper that
 * supplies their text. The edits act on the current selection of the pane and take the tag case
 * from the settings. Their texts pass through the tag pair in the shared state: a dialog result or
 * a test fills it, ApplyTagCase folds it, and the folded pair is also kept as lastTagPair. Tests
 * that loop over settings and edit text build a fresh TestEditor for each case, so no text or
 * setting carries over.
 */
#include "core/documents/undo.h"
#include "core/base/commands/markers.h"
#include "core/base/commands/modaldialog.h"
#include "core/base/commands/tagpaircase.h"
#include "core/tags/tagprimitives.h"
#include "testeditor.h"

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

const QString Sample = QStringLiteral("0123456789hello world");

class TagPrimitives : public ::testing::Test
{
protected:
    // The sample text with "hello" (offset 10, five characters) selected.
    MemoryPane& selectHello()
    {
        t.openWindow(Sample);
        MemoryPane& pane = t.pane();
        pane.setSelStart(10);
        pane.setSelLength(5);
        return pane;
    }

    TestEditor t;
};

TEST_F(TagPrimitives, WrapSelectionInTagKeepsOrPlacesTheCaretBeforeTheEndTag)
{
    struct Case
    {
        bool keep;
        int selStart;
        int selLength;
    };
    // The start tag <B> is 3 long, so the text now begins at 10 + 3 = 13. When it is kept, it
    // stays selected with its length of 5; otherwise the caret goes to 13 + 5 = 18, just before
    // the end tag.
    for (const Case c : {Case{true, 13, 5}, Case{false, 18, 0}}) {
        SCOPED_TRACE(c.keep);
        TestEditor fresh;
        fresh.state.settings.KeepSelectedText = c.keep;
        fresh.openWindow(Sample);
        MemoryPane& pane = fresh.pane();
        pane.setSelStart(10);
        pane.setSelLength(5);
        WrapSelectionInTag(fresh.editor, QStringLiteral("b"));
        EXPECT_EQ(pane.text(), QStringLiteral("0123456789<B>hello</B> world"));
        EXPECT_EQ(pane.selStart(), c.selStart);
        EXPECT_EQ(pane.selLength(), c.selLength);
        // The pair is remembered in its folded form, although the name was passed in lower case.
        EXPECT_EQ(fresh.state.tags.lastTagPair, (TagPair{QStringLiteral("<B>"), QStringLiteral("</B>")}));
    }
}

TEST_F(TagPrimitives, WrapSelectionInTagWithNothingSelectedLeavesTheCaretBetweenTheTags)
{
    t.openWindow(QStringLiteral("ab"));
    t.pane().setSelStart(1);
    WrapSelectionInTag(t.editor, QStringLiteral("blink"));
    EXPECT_EQ(t.pane().text(), QStringLiteral("a<BLINK></BLINK>b"));
    // The caret was at 1 and <BLINK> is 7 long, which gives 8, the place between the two tags.
    EXPECT_EQ(t.pane().selStart(), 8);
    EXPECT_EQ(t.pane().selLength(), 0);
}

TEST_F(TagPrimitives, TheTagCaseDecidesWhateverTheNameCase)
{
    t.state.settings.UppercaseTags = false;
    t.openWindow();
    WrapSelectionInTag(t.editor, QStringLiteral("B"));
    EXPECT_EQ(t.pane().text(), QStringLiteral("<b></b>"));
    // Relies on the caret that the call before left between the tags, which is why the new tag
    // lands inside the pair.
    InsertStartTag(t.editor, QStringLiteral("HR"));
    EXPECT_EQ(t.pane().text(), QStringLiteral("<b><hr></b>"));
}

TEST_F(TagPrimitives, InsertStartTagAndInsertWizardResultReplaceTheSelection)
{
    MemoryPane& pane = selectHello();
    InsertStartTag(t.editor, QStringLiteral("br"));
    EXPECT_EQ(pane.text(), QStringLiteral("0123456789<BR> world"));
    // The selected word is replaced, so the caret stands after the four characters of <BR>: 10 + 4
    // = 14.
    EXPECT_EQ(pane.selStart(), 14);
    EXPECT_EQ(t.state.tags.lastTagPair, (TagPair{QStringLiteral("<BR>"), QString()}));

    pane.setSelStart(0);
    pane.setSelLength(10);
    // InsertWizardResult takes its text from here and applies the tag case too, so the size
    // attribute comes out in capitals.
    t.state.tags.WizardResult() = QStringLiteral("<hr size=2>");
    InsertWizardResult(t.editor);
    EXPECT_EQ(pane.text(), QStringLiteral("<HR SIZE=2><BR> world"));
    EXPECT_EQ(pane.selStart(), 11);
    EXPECT_EQ(pane.selLength(), 0);
}

TEST_F(TagPrimitives, ApplyTagCaseFoldsNamesButNotQuotedValuesOrText)
{
    struct Case
    {
        bool upper;
        QString start;
        QString end;
        QString foldedStart;
        QString foldedEnd;
    };
    // Names are folded inside angle brackets only. In the first case the unquoted value top keeps
    // its case as well as the quoted one. The last case shows that quotes outside a tag protect
    // nothing: <b> is folded although it stands between quotes in the text, and so is <i> after a
    // lone quote.
    const Case cases[] = {
        {true, QStringLiteral("<a href=\"Page.HTM\" target=top>Go Home"), QStringLiteral("</a> and more"),
         QStringLiteral("<A HREF=\"Page.HTM\" TARGET=top>Go Home"), QStringLiteral("</A> and more")},
        {false, QStringLiteral("<IMG SRC=\"Logo.GIF\" ALT=\"A B\" Width=20>"), QString(),
         QStringLiteral("<img src=\"Logo.GIF\" alt=\"A B\" width=20>"), QString()},
        {true, QStringLiteral("text \"quoted <b>\" more"), QStringLiteral("\"<i>"),
         QStringLiteral("text \"quoted <B>\" more"), QStringLiteral("\"<I>")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start.toStdString());
        t.state.settings.UppercaseTags = c.upper;
        t.state.tags.tagPair = {c.start, c.end};
        // Folds the pair in place and then copies it to lastTagPair, so both hold the same texts
        // afterwards.
        ApplyTagCase(t.editor);
        EXPECT_EQ(t.state.tags.tagPair, (TagPair{c.foldedStart, c.foldedEnd}));
        EXPECT_EQ(t.state.tags.lastTagPair, t.state.tags.tagPair);
    }
}

TEST_F(TagPrimitives, WrapSelectionPutsTheCaretAfterTheEndTextButWrapSelectionAtBeforeIt)
{
    t.state.settings.KeepSelectedText = false;
    MemoryPane& pane = selectHello();
    t.state.tags.tagPair = {QStringLiteral("<font color=\"Red\">"), QStringLiteral("</font>")};
    WrapSelection(t.editor);
    EXPECT_EQ(pane.text(), QStringLiteral("0123456789<FONT COLOR=\"Red\">hello</FONT> world"));
    // 10 for the digits, 18 for the start tag, 5 for the word and 7 for the end tag make 40, the
    // place after the end tag.
    EXPECT_EQ(pane.selStart(), 40);

    pane.setSelStart(0);
    pane.setSelLength(1);
    t.state.tags.tagPair = {QStringLiteral("<u>"), QStringLiteral("</u>")};
    WrapSelectionAt(t.editor, 3);
    EXPECT_TRUE(pane.text().startsWith(QStringLiteral("<U>0</U>1")));
    // Past <U> and the wrapped digit, 3 + 1 = 4, and so before the end tag; the place after it
    // would be 8.
    EXPECT_EQ(pane.selStart(), 4);
}

TEST_F(TagPrimitives, CentreSelectionUsesCenterOrParagraphAlignInTheTagCase)
{
    struct Case
    {
        int paragraphAlign;
        bool upper;
        QString text;
        int selStart;
    };
    // The text starts at 10 + 8 = 18 after <CENTER> and at 10 + 16 = 26 after <P ALIGN=CENTER>.
    // The align value follows the tag case here, unlike the unquoted values that ApplyTagCase
    // leaves alone.
    const Case cases[] = {
        {0, true, QStringLiteral("0123456789<CENTER>hello</CENTER> world"), 18},
        {0, false, QStringLiteral("0123456789<center>hello</center> world"), 18},
        {1, true, QStringLiteral("0123456789<P ALIGN=CENTER>hello</P> world"), 26},
        {1, false, QStringLiteral("0123456789<p align=center>hello</p> world"), 26},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        TestEditor fresh;
        fresh.state.settings.UseParagraphAlign = c.paragraphAlign;
        fresh.state.settings.UppercaseTags = c.upper;
        fresh.openWindow(Sample);
        fresh.pane().setSelStart(10);
        fresh.pane().setSelLength(5);
        CentreSelection(fresh.editor);
        EXPECT_EQ(fresh.pane().text(), c.text);
        EXPECT_EQ(fresh.pane().selStart(), c.selStart);
        EXPECT_EQ(fresh.pane().selLength(), 5);
    }
}

TEST_F(TagPrimitives, ACancelledDialogLeavesItsMarkerAndTheDocumentAlone)
{
    MemoryPane& pane = selectHello();
    // An empty DialogResult stands for a cancelled dialog: the call returns false, and the marker
    // passed in stays readable as the wizard result.
    const bool given = RunModalDialog(t.editor, Marker::Cancel, [] { return DialogResult(); });
    EXPECT_FALSE(given);
    EXPECT_EQ(t.state.tags.WizardResult(), Marker::Cancel);
    EXPECT_EQ(pane.text(), Sample);
    EXPECT_EQ(pane.selLength(), 5);
    EXPECT_FALSE(t.changed(1));
}

TEST_F(TagPrimitives, ADialogResultBecomesTheTagPair)
{
    selectHello();
    QString seenWhileOpen;
    const bool given = RunModalDialog(t.editor, Marker::NewDocCancel, [&] {
        // The marker has to be read while the dialog runs, because a given result replaces it as
        // soon as the dialog closes.
        seenWhileOpen = t.state.tags.WizardResult();
        return DialogResult(TagPair{QStringLiteral("<x>"), QStringLiteral("</x>")});
    });
    EXPECT_TRUE(given);
    EXPECT_EQ(seenWhileOpen, Marker::NewDocCancel);
    EXPECT_EQ(t.state.tags.WizardResult(), QStringLiteral("<x>"));
    EXPECT_EQ(t.state.tags.tagPair.EndTag, QStringLiteral("</x>"));
}

TEST_F(TagPrimitives, TheExtrasBarStepsAsideOnlyWhileItIsOpen)
{
    t.openWindow();
    // With the bar closed it must stay hidden afterwards too, so the wrapper may not simply show
    // it again when the dialog ends.
    t.frame.extrasBarVisible = false;
    RunModalDialog(t.editor, Marker::Cancel, [&] {
        EXPECT_FALSE(t.frame.extrasBarVisible);
        return DialogResult();
    });
    EXPECT_FALSE(t.frame.extrasBarVisible);

    // The open flag in the state and the visibility in the frame are set together, to start from a
    // bar that is open and showing. It must then be hidden during the dialog and back after it.
    t.state.extrasBar.open = true;
    t.frame.extrasBarVisible = true;
    RunModalDialog(t.editor, Marker::Cancel, [&] {
        EXPECT_FALSE(t.frame.extrasBarVisible);
        return DialogResult();
    });
    EXPECT_TRUE(t.frame.extrasBarVisible);
}

TEST_F(TagPrimitives, EveryPrimitiveCanBeUndoneInOneStep)
{
    MemoryPane& pane = selectHello();
    WrapSelectionInTag(t.editor, QStringLiteral("i"));
    // Wrapping adds text on both sides of the word, yet a single undo removes both tags and
    // restores the selection at 10 with length 5.
    UndoLast(t.editor);
    EXPECT_EQ(pane.text(), Sample);
    EXPECT_EQ(pane.selStart(), 10);
    EXPECT_EQ(pane.selLength(), 5);
}

} // namespace
