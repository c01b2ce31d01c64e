#pragma once

#include "core/base/state/undostack.h"

namespace qhtml {

class DocumentWindow;
class EditPane;
struct Editor;

// Records the active pane's text and selection before a change. A snapshot equal to the newest one
// is not taken again once two are held.
void TakeSnapshot(Editor& editor);
// Forgets a window's undo history.
void EmptyUndo(Editor& editor, DocumentWindow& window);

// The toolbar's Undo button and the active window's Undo item, on or off together.
void SetUndoControls(Editor& editor, bool enabled);
PaneSnapshot snapshotOf(const EditPane& pane);
void restoreSnapshot(EditPane& pane, const PaneSnapshot& snapshot);

} // namespace qhtml
