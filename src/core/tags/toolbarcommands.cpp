/*
 * Edits the active pane for the toolbars' tag commands. A command reads the selection, replaces it
 * through setSelText and then places the caret or a new selection. What is inserted may be kept in
 * editor.state.tags as the last tag pair, which RepeatLastTag reads on a later call. No undo
 * snapshot is taken here, so a caller that wants one takes it first.
 */
#include "core/tags/toolbarcommands.h"

#include "core/base/commands/activepane.h"
#include "core/base/ports/editor.h"
#include "core/base/ports/editpane.h"
#include "core/base/ports/ui.h"
#include "core/base/program/programstate.h"
#include "core/base/text/tagcase.h"
#include "core/tags/tagprimitives.h"

namespace qhtml {

namespace {

const QString CommentStart = QStringLiteral("<!-- ");
const QString CommentEnd = QStringLiteral(" -->");
const QString CommentPrompt = QStringLiteral("Enter a Comment");
const QString CommentTitle = QStringLiteral("Comment ?");
const QString LineBreakTag = QStringLiteral("<BR>");

} // namespace

void RepeatLastTag(Editor& editor)
{
    EditPane* pane = ActivePane(editor);
    if (!pane)
        return;
    const TagPair& last = editor.state.tags.lastTagPair;
    if (!last.StartTag.isEmpty() && !last.EndTag.isEmpty()) {
        // Both are read before setSelText, which replaces the selection they describe.
        const int s = pane->selStart();
        const int l = pane->selLength();
        pane->setSelText(last.StartTag + pane->selText() + last.EndTag);
        if (editor.state.settings.KeepSelectedText) {
            // The start moves past the start tag only: a selection at 10 with "<B>" in front
            // starts again at 13, its length unchanged.
            pane->setSelStart(s + int(last.StartTag.size()));
            pane->setSelLength(l);
        }
    } else if (!last.StartTag.isEmpty()) {
        pane->setSelText(last.StartTag);
    }
    pane->setFocus();
}

bool InsertComment(Editor& editor, bool rememberTag)
{
    EditPane* pane = ActivePane(editor);
    if (!pane)
        return false;
    const AppSettings& settings = editor.state.settings;
    const int s = pane->selStart();
    const int l = pane->selLength();
    QString comment = pane->selText();
    // An empty answer returns before the pane or the last tag pair is touched.
    if (l == 0 && settings.AskForComment) {
        comment = editor.ui.inputBox(CommentPrompt, CommentTitle, QString());
        if (comment.isEmpty())
            return false;
    }
    pane->setSelText(CommentStart + comment + CommentEnd);
    if (rememberTag)
        editor.state.tags.lastTagPair = {CommentStart, CommentEnd};
    // The opening marker has five characters, so with the caret at 20 the comment text starts at
    // 25.
    const int textStart = s + int(CommentStart.size());
    pane->setSelStart(textStart + l);
    if (settings.KeepSelectedText || settings.AskForComment) {
        pane->setSelStart(textStart);
        // The length comes from comment, because l is still 0 when the text was typed into the
        // input box.
        pane->setSelLength(int(comment.size()));
    }
    pane->setFocus();
    return true;
}

void InsertLineBreak(Editor& editor)
{
    InsertLoneTag(editor, LineBreakTag);
}

void InsertLoneTag(Editor& editor, const QString& tag)
{
    // InsertWizardResult folds it, puts it in with the caret after it and remembers it as a lone tag.
    editor.state.tags.tagPair = {foldWhole(tag, editor.state.settings.UppercaseTags), QString()};
    InsertWizardResult(editor);
}

void DeleteSelectedText(Editor& editor)
{
    EditPane* pane = ActivePane(editor);
    if (!pane)
        return;
    // Kept from before the deletion, to put the caret back at the same place.
    const int s = pane->selStart();
    pane->setSelText(QString());
    pane->setSelStart(s);
}

} // namespace qhtml
