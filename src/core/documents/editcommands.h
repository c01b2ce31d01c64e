#pragma once

#include <QString>

namespace qhtml {

struct Editor;

inline const QString GotoLinePrompt = QStringLiteral("Goto which line ?");
inline const QString GotoLineTitle = QStringLiteral("Goto Line ?");
inline const QString LineNumberTooHighMessage = QStringLiteral("Line Number too High!");
inline const QString NoSuchLineMessage = QStringLiteral("No such line number");

// The Edit menu's commands on the active pane, besides the clipboard, and the Tools menu's
// "&Delete Current Line".

// "De&lete": the selection goes, or with nothing selected the character after the caret (a line
// end as a whole). Takes an undo snapshot first.
void DeleteAtCaret(Editor& editor);
// "Select &All".
void SelectAll(Editor& editor);
// "&Goto Line": asks for a line number and puts the caret at the start of that line. Line n is
// found by the n-th carriage return, so a last line without a line end cannot be reached.
void GotoLine(Editor& editor);
// "&Delete Current Line": the caret's line goes with its line end. Takes an undo snapshot first.
void DeleteCurrentLine(Editor& editor);
// "&Refresh": paints the active document window again.
void RefreshWindow(Editor& editor);

} // namespace qhtml
