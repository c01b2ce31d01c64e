/*
 * Steps the active window's text back through its stack of snapshots, and forward again by one
 * step. Undo copies the pane's present content into the window's single redo buffer and pops the
 * newest snapshot into the pane; redo puts that buffer back. The RedoAvailable flag in the
 * editor's state links the two: undo raises it and redo lowers it.
 */
#include "core/documents/undo.h"

#include "core/base/commands/activepane.h"
#include "core/base/commands/snapshot.h"
#include "core/base/ports/editor.h"
#include "core/base/ports/editpane.h"
#include "core/base/ports/ui.h"
#include "core/base/program/programstate.h"
#include "core/colouring/colourview.h"

namespace qhtml {

void UndoLast(Editor& editor)
{
    DocumentWindow* window = ActiveWindow(editor);
    if (!window)
        return;
    EditPane& pane = window->paneFor(editor.state.settings.WordWrap);
    pane.setFocus();
    UndoStack& stack = window->undoStack();
    if (stack.isEmpty()) {
        SetUndoControls(editor, false);
        return;
    }
    // Copied before the restore overwrites the pane. Each undo replaces the buffer, so after two
    // undos only the second can be redone.
    window->redoBuffer() = snapshotOf(pane);
    restoreSnapshot(pane, stack.popNewest());
    RefreshColouring(editor);
    editor.state.documents.RedoAvailable = true;
    window->setRedoItemEnabled(true);
    pane.setFocus();
    if (stack.isEmpty())
        SetUndoControls(editor, false);
}

void RedoLast(Editor& editor)
{
    if (!editor.state.documents.RedoAvailable) {
        editor.ui.message(NoMoreRedoMessage);
        return;
    }
    DocumentWindow* window = ActiveWindow(editor);
    if (!window)
        return;
    editor.state.documents.RedoAvailable = false;
    TakeSnapshot(editor);
    EditPane& pane = window->visiblePane();
    restoreSnapshot(pane, window->redoBuffer());
    window->setRedoItemEnabled(false);
    pane.setFocus();
}

} // namespace qhtml
