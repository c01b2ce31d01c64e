/*
 * Holds the steps the wizards share: the question on Cancel, the preview, the opening selection
 * and the two ways a result reaches a document. The result passes through the editor's shared
 * state, so the order of calls matters.
 */
#include "core/wizards/wizardframe.h"

#include "core/base/commands/activepane.h"
#include "core/base/commands/buttonkeys.h"
#include "core/base/commands/framecommands.h"
#include "core/base/commands/markers.h"
#include "core/base/commands/tagpaircase.h"
#include "core/base/ports/editor.h"
#include "core/base/ports/editpane.h"
#include "core/base/ports/ui.h"
#include "core/base/program/programstate.h"
#include "core/documents/newpage.h"

namespace qhtml {

bool wizardMayCancel(Ui& ui, bool wizardDirty, const QString& question)
{
    // The tests run from left to right, so the message appears only for a changed wizard that has
    // a question.
    return !wizardDirty || question.isEmpty()
        || ui.message(question, MessageIcon::Question, MessageButtons::YesNo, CancelQuestionCaption) == Answer::Yes;
}

QString PreviewText(Editor& editor, const TagPair& built)
{
    TagState& tags = editor.state.tags;
    // The shared pair is borrowed for the case folding; the text must be copied out before the
    // pair is emptied.
    tags.tagPair = built;
    ApplyTagCase(editor);
    const QString text = tags.tagPair.StartTag + tags.tagPair.EndTag;
    tags.tagPair = {};
    // The limit cuts the joined text, so a very long start text can push the end text out of the
    // preview.
    return text.left(PreviewLimit);
}

QString ActiveSelection(const Editor& editor)
{
    const EditPane* pane = ActivePane(editor);
    return pane ? pane->selText() : QString();
}

QStringList numberItems(int first, int last)
{
    QStringList items;
    // When last is below first the list is empty.
    for (int number = first; number <= last; ++number)
        items << QString::number(number);
    return items;
}

bool RunInsertWizard(Editor& editor, const std::function<DialogResult()>& show)
{
    // A cancelled dialog returns here, before the document is touched.
    if (!RunModalDialog(editor, Marker::Cancel, show))
        return false;
    InsertWizardResult(editor);
    return true;
}

bool RunNewWindowWizard(Editor& editor, const QString& marker, const std::function<DialogResult()>& show)
{
    if (!RunModalDialog(editor, marker, show))
        return false;
    CreateDocumentWindow(editor);
    // Set after the window is created, so that the new page starts out as unchanged.
    SetChangeState(editor, ChangeState::UnChanged);
    return true;
}

} // namespace qhtml
