#include "documents/undo.h"

#include "app/buttonkeys.h"
#include "app/editor.h"
#include "app/programstate.h"
#include "app/ui.h"
#include "colouring/colourview.h"
#include "documents/activepane.h"
#include "documents/editpane.h"

namespace qhtml {

static void setUndoControls(Editor& editor, bool enabled)
{
    editor.state.frame.setButtonEnabled(ButtonKey::Undo, enabled);
    if (DocumentWindow* window = ActiveWindow(editor))
        window->setUndoItemEnabled(enabled);
}

static PaneSnapshot snapshotOf(const EditPane& pane)
{
    return {pane.text(), pane.selStart(), pane.selLength()};
}

static void restore(EditPane& pane, const PaneSnapshot& snapshot)
{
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
    if (stack.count() >= 2 && stack.newest().text == snapshot.text)
        return;
    setUndoControls(editor, true);
    window->setRedoItemEnabled(false);
    stack.push(std::move(snapshot));
}

void UndoLast(Editor& editor)
{
    DocumentWindow* window = ActiveWindow(editor);
    if (!window)
        return;
    EditPane& pane = window->paneFor(editor.state.settings.WordWrap);
    pane.setFocus();
    UndoStack& stack = window->undoStack();
    if (stack.isEmpty()) {
        setUndoControls(editor, false);
        return;
    }
    window->redoBuffer() = snapshotOf(pane);
    restore(pane, stack.popNewest());
    RefreshColouring(editor);
    editor.state.RedoAvailable = true;
    window->setRedoItemEnabled(true);
    pane.setFocus();
    if (stack.isEmpty())
        setUndoControls(editor, false);
}

void RedoLast(Editor& editor)
{
    if (!editor.state.RedoAvailable) {
        editor.ui.message(NoMoreRedoMessage);
        return;
    }
    DocumentWindow* window = ActiveWindow(editor);
    if (!window)
        return;
    editor.state.RedoAvailable = false;
    TakeSnapshot(editor);
    EditPane& pane = window->visiblePane();
    restore(pane, window->redoBuffer());
    window->setRedoItemEnabled(false);
    pane.setFocus();
}

void EmptyUndo(Editor& editor, DocumentWindow& window)
{
    window.undoStack().clear();
    if (ActiveWindow(editor) == &window)
        setUndoControls(editor, false);
    else
        window.setUndoItemEnabled(false);
}

} // namespace qhtml
