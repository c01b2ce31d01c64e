/*
 * Gives the editing commands their common steps: fetching the pane with a snapshot, insisting on a
 * selection, and replacing the selection or the whole text.
 */
#include "core/transforms/paneedits.h"

#include "core/base/commands/activepane.h"
#include "core/base/commands/snapshot.h"
#include "core/base/ports/editor.h"
#include "core/base/ports/editpane.h"
#include "core/base/ports/ui.h"

namespace qhtml {

// Without an active pane it returns null and takes no snapshot.
EditPane* SnapshotActivePane(Editor& editor)
{
    EditPane* pane = ActivePane(editor);
    if (pane)
        TakeSnapshot(editor);
    return pane;
}

bool RequireSelection(Editor& editor, const EditPane& pane)
{
    if (pane.selLength() > 0)
        return true;
    editor.ui.message(EmptySelectionMessage, MessageIcon::Information, MessageButtons::Ok, EmptySelectionCaption);
    return false;
}

void RewriteSelection(Editor& editor, EditPane& pane, SelectionTransform transform)
{
    if (!RequireSelection(editor, pane))
        return;
    // Created after the check, so the empty-selection message is not shown under it.
    BusyCursor busy(editor.ui);
    pane.setSelText(transform(pane.selText()));
}

void RewriteActiveSelection(Editor& editor, SelectionTransform transform)
{
    if (EditPane* pane = SnapshotActivePane(editor))
        RewriteSelection(editor, *pane, transform);
}

bool replaceWholeText(EditPane& pane, const QString& text)
{
    // Read first, because setText may move the caret.
    const int caret = pane.selStart();
    if (pane.text() != text)
        pane.setText(text);
    pane.setSelStart(caret);
    // Reads the text back, so the result is false when the pane holds something other than what
    // was asked for.
    return pane.text() == text;
}

} // namespace qhtml
