/*
 * Runs the commands that rewrite a whole page. The common path is to take the active pane with an
 * undo snapshot, compute the new text from the pane's text, put it in with one call and give the
 * pane the focus, with the colours refreshed on the way. The two case commands share
 * changeAllHtmlCase, which leaves snapshot and rewriting to ConvertTagCase. Line-break removal
 * goes through the selection rewrite instead, for a selection and for the whole page alike.
 */
#include "core/transforms/wholedocumentcommands.h"

#include "core/base/commands/activepane.h"
#include "core/base/ports/editor.h"
#include "core/base/ports/editpane.h"
#include "core/base/ports/ui.h"
#include "core/base/program/programstate.h"
#include "core/base/program/settingsfile.h"
#include "core/base/text/tagcase.h"
#include "core/colouring/colourview.h"
#include "core/transforms/documenttransforms.h"
#include "core/transforms/paneedits.h"
#include "core/transforms/swearfilter.h"

namespace qhtml {

namespace {

const QString DoneCaption = QStringLiteral("Done!");

// What a case command asks when the tag case setting is the other one.
struct TagCaseQuestion
{
    QString text;
    QString caption;
};

void changeAllHtmlCase(Editor& editor, bool upper)
{
    // Uses ActivePane, not SnapshotActivePane: ConvertTagCase takes the snapshot, and another one
    // here would make two for one command.
    EditPane* pane = ActivePane(editor);
    if (!pane)
        return;
    ConvertTagCase(editor, upper);
    RefreshColouring(editor);
    editor.ui.message(QStringLiteral("Operation completed"), MessageIcon::Information, MessageButtons::Ok, DoneCaption);
    AppSettings& settings = editor.state.settings;
    // Asked only when the choice differs from the setting: upper false with UppercaseTags true
    // asks about lower case. settings refers into editor.state, so SaveSettings below writes the
    // changed value.
    if (settings.UppercaseTags != upper) {
        const TagCaseQuestion question =
            upper ? TagCaseQuestion{QStringLiteral("Use Uppercase HTML from now on ?"), QStringLiteral("Uppercase in future")}
                  : TagCaseQuestion{QStringLiteral("Use Lowercase HTML from now on ?"), QStringLiteral("Lowecase in future")};
        if (editor.ui.message(question.text, MessageIcon::Question, MessageButtons::YesNo, question.caption) == Answer::Yes) {
            settings.UppercaseTags = upper;
            SaveSettings(editor.state);
        }
    }
    pane->setFocus();
}

} // namespace

void ConvertTagCase(Editor& editor, bool upper)
{
    // Neither colours nor focus are handled in this function; changeAllHtmlCase sees to both after
    // the call.
    EditPane* pane = SnapshotActivePane(editor);
    if (!pane)
        return;
    replaceWholeText(*pane, foldTagCase(pane->text(), upper));
}

void RemoveLineBreaks(Editor& editor)
{
    RewriteActiveSelection(editor, withoutLineBreaks);
}

bool CompactDocument(Editor& editor)
{
    EditPane* pane = SnapshotActivePane(editor);
    if (!pane)
        return false;
    RefreshColouring(editor);
    if (editor.ui.message(QStringLiteral("Compact document ?"), MessageIcon::Question, MessageButtons::OkCancel,
                          QStringLiteral("Are you sure ?"))
        != Answer::Ok)
        return false;
    // Selecting everything lets the selection rewrite serve the whole page. It comes after the
    // question, so a refusal leaves the selection alone.
    pane->setSelStart(0);
    pane->setSelLength(pane->length());
    RewriteSelection(editor, *pane, withoutLineBreaks);
    pane->setFocus();
    return true;
}

void FormatAllHtml(Editor& editor)
{
    EditPane* pane = SnapshotActivePane(editor);
    if (!pane)
        return;
    RefreshColouring(editor);
    // A page the layout takes past the text space stays as it was; the pane has said why.
    if (!replaceWholeText(*pane, formattedHtml(pane->text())))
        return;
    editor.ui.message(QStringLiteral("Formatting Completed!"), MessageIcon::Information, MessageButtons::Ok, DoneCaption);
    pane->setFocus();
}

void UppercaseAllHtml(Editor& editor)
{
    changeAllHtmlCase(editor, true);
}

void LowercaseAllHtml(Editor& editor)
{
    changeAllHtmlCase(editor, false);
}

void RemoveSwearWords(Editor& editor)
{
    EditPane* pane = SnapshotActivePane(editor);
    if (!pane)
        return;
    // Taken before the rewrite, as replacing the whole text loses the selection; the same offsets
    // are set again at the end.
    const int selStart = pane->selStart();
    const int selLength = pane->selLength();
    const QString replacement =
        editor.ui.inputBox(QStringLiteral("Replace swearword with"), QStringLiteral("Text ?"), QString());
    // The filtered text goes in as one change and is coloured afresh, so the caret stands
    // alone while the colours are refreshed and the selection returns afterwards.
    replaceWholeText(*pane, withoutSwearWords(pane->text(), replacement));
    RefreshColouring(editor);
    pane->setSelStart(selStart);
    pane->setSelLength(selLength);
    pane->setFocus();
}

} // namespace qhtml
