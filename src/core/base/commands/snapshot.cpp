/*
 * Records and restores a pane's text and selection, with one undo stack per window, and keeps the
 * undo controls matched to the active window's stack.
 */
#include "core/base/commands/snapshot.h"

#include "core/base/commands/activepane.h"
#include "core/base/commands/buttonkeys.h"
#include "core/base/ports/editor.h"
#include "core/base/ports/editpane.h"
#include "core/base/program/programstate.h"

namespace qhtml {

void SetUndoControls(Editor& editor, bool enabled)
{
    editor.state.frame.setButtonEnabled(ButtonKey::Undo, enabled);
    if (DocumentWindow* window = ActiveWindow(editor))
        window->setUndoItemEnabled(enabled);
}

PaneSnapshot snapshotOf(const EditPane& pane)
{
    return {pane.text(), pane.selStart(), pane.selLength()};
}

void restoreSnapshot(EditPane& pane, const PaneSnapshot& snapshot)
{
    // Text goes in first, because the selection positions refer to it.
    pane.setText(snapshot.text);
    pane.setSelStart(snapshot.selStart);
    pane.setSelLength(snapshot.selLength);
}

void TakeSnapshot(Editor& editor)
{
    DocumentWindow* window = ActiveWindow(editor);
    if (!window)
        return;
    UndoStack& stack = window->undoStack();
    PaneSnapshot snapshot = snapshotOf(window->visiblePane());
    // Only the text is compared, so a moved selection alone adds nothing. With fewer than two
    // held, the same text is pushed again.
    if (stack.count() >= 2 && stack.newest().text == snapshot.text)
        return;
    SetUndoControls(editor, true);
    window->setRedoItemEnabled(false);
    stack.push(std::move(snapshot));
}

void EmptyUndo(Editor& editor, DocumentWindow& window)
{
    window.undoStack().clear();
    // The toolbar button follows the active window, so clearing a background window touches just
    // that window's own item.
    if (ActiveWindow(editor) == &window)
        SetUndoControls(editor, false);
    else
        window.setUndoItemEnabled(false);
}

} // namespace qhtml
