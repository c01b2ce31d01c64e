/*
 * Puts tags into the active pane and places the caret or the selection afterwards. Every public
 * function looks up the pane first and returns with nothing changed when there is none. The two
 * functions that take an element name build the tags and record them in lastTagPair. WrapSelection
 * and WrapSelectionAt take their pair from state.tags.tagPair, and InsertWizardResult its text
 * from WizardResult, so callers fill those beforehand.
 */
#include "core/tags/tagprimitives.h"

#include "core/base/commands/activepane.h"
#include "core/base/commands/snapshot.h"
#include "core/base/commands/tagpaircase.h"
#include "core/base/ports/editor.h"
#include "core/base/ports/editpane.h"
#include "core/base/program/programstate.h"
#include "core/base/text/tagcase.h"

namespace qhtml {

namespace {

// With KeepSelectedText, selects the l characters that were selected at s before k characters went
// in front of them.
void selectAgain(const Editor& editor, EditPane& pane, int s, int l, int k)
{
    if (editor.state.settings.KeepSelectedText) {
        pane.setSelStart(s + k);
        pane.setSelLength(l);
    }
}

// Puts start + selection + end in place of the selection. With k >= 0 the caret then stands k
// characters into the new text past the old selection (before the end text), or the old
// selection is selected again with KeepSelectedText.
void wrap(Editor& editor, EditPane& pane, const QString& start, const QString& end, int k)
{
    // Read before setSelText, which replaces the selection these two describe.
    const int s = pane.selStart();
    const int l = pane.selLength();
    pane.setSelText(start + pane.selText() + end);
    if (k < 0)
        return;
    // For two characters selected at 10 and "<B>" (k = 3) the caret goes to 10 + 2 + 3 = 15, just
    // before "</B>". With KeepSelectedText, selectAgain then selects 2 characters from 13.
    pane.setSelStart(s + l + k);
    selectAgain(editor, pane, s, l, k);
}

QString foldName(const Editor& editor, const QString& name)
{
    return foldWhole(name, editor.state.settings.UppercaseTags);
}

} // namespace

void WrapSelectionInTag(Editor& editor, const QString& name)
{
    EditPane* pane = ActivePane(editor);
    if (!pane)
        return;
    TakeSnapshot(editor);
    const QString folded = foldName(editor, name);
    const QString start = u'<' + folded + u'>';
    const QString end = QStringLiteral("</") + folded + u'>';
    wrap(editor, *pane, start, end, int(start.size()));
    FocusVisiblePane(editor);
    editor.state.tags.lastTagPair = {start, end};
}

void InsertStartTag(Editor& editor, const QString& name)
{
    EditPane* pane = ActivePane(editor);
    if (!pane)
        return;
    TakeSnapshot(editor);
    const QString start = u'<' + foldName(editor, name) + u'>';
    pane->setSelText(start);
    FocusVisiblePane(editor);
    // Only a start tag went in, so the remembered pair has no end tag.
    editor.state.tags.lastTagPair = {start, QString()};
}

void InsertWizardResult(Editor& editor)
{
    EditPane* pane = ActivePane(editor);
    if (!pane)
        return;
    // Must run before WizardResult is read, so that the text inserted is in the tag case.
    ApplyTagCase(editor);
    pane->setSelText(editor.state.tags.WizardResult());
}

void WrapSelection(Editor& editor)
{
    EditPane* pane = ActivePane(editor);
    if (!pane)
        return;
    ApplyTagCase(editor);
    // -1 makes wrap return right after the replacement, so KeepSelectedText has no effect here.
    wrap(editor, *pane, editor.state.tags.tagPair.StartTag, editor.state.tags.tagPair.EndTag, -1);
}

void WrapSelectionAt(Editor& editor, int k)
{
    EditPane* pane = ActivePane(editor);
    if (!pane)
        return;
    ApplyTagCase(editor);
    wrap(editor, *pane, editor.state.tags.tagPair.StartTag, editor.state.tags.tagPair.EndTag, k);
}

void WrapSelectionWith(Editor& editor, const TagPair& pair)
{
    EditPane* pane = ActivePane(editor);
    if (!pane)
        return;
    const int s = pane->selStart();
    const int l = pane->selLength();
    // Neither ApplyTagCase nor foldName touches the pair. Without KeepSelectedText the caret is
    // left where setSelText puts it.
    pane->setSelText(pair.StartTag + pane->selText() + pair.EndTag);
    selectAgain(editor, *pane, s, l, int(pair.StartTag.size()));
}

void CentreSelection(Editor& editor)
{
    EditPane* pane = ActivePane(editor);
    if (!pane)
        return;
    TakeSnapshot(editor);
    const bool paragraph = editor.state.settings.paragraphAlign();
    const TagPair pair = paragraph ? TagPair{QStringLiteral("<P ALIGN=CENTER>"), QStringLiteral("</P>")}
                                   : TagPair{QStringLiteral("<center>"), QStringLiteral("</center>")};
    // The whole tag is folded, its attribute included. WrapSelectionAt reads the pair from the
    // state, so it has to be stored before that call.
    editor.state.tags.tagPair = {foldName(editor, pair.StartTag), foldName(editor, pair.EndTag)};
    // The length comes from the unfolded text, 16 for the paragraph form and 8 for "<center>"; a
    // change of letter case keeps it.
    WrapSelectionAt(editor, int(pair.StartTag.size()));
    pane->setFocus();
}

} // namespace qhtml
