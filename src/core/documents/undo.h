#pragma once

#include <QString>

namespace qhtml {

class DocumentWindow;
struct Editor;

inline const QString NoMoreRedoMessage = QStringLiteral("No more Redo`s");

// Records the active pane's text and selection before a change. A snapshot equal to the newest one
// is not taken again once two are held.
void TakeSnapshot(Editor& editor);
// Puts back the newest snapshot of the active window; what it replaced can be redone once.
void UndoLast(Editor& editor);
// Puts back what the last undo replaced.
void RedoLast(Editor& editor);
// Forgets a window's undo history.
void EmptyUndo(Editor& editor, DocumentWindow& window);

} // namespace qhtml
