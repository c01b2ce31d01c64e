#pragma once

#include <QString>

namespace qhtml {

class DocumentWindow;
struct Editor;

inline const QString NoMoreRedoMessage = QStringLiteral("No more Redo`s");

// Puts back the newest snapshot of the active window; what it replaced can be redone once.
void UndoLast(Editor& editor);
// Puts back what the last undo replaced.
void RedoLast(Editor& editor);

} // namespace qhtml
