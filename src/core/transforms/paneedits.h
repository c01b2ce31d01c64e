#pragma once

#include <QString>

namespace qhtml {

class EditPane;
struct Editor;

// What the commands that need selected text say when there is none.
inline const QString EmptySelectionMessage = QStringLiteral("Only Works With Selected Text!");
inline const QString EmptySelectionCaption = QStringLiteral("No Selected Text!");

// The active pane after an undo snapshot of it, ready for a change; nullptr when no document is open.
EditPane* SnapshotActivePane(Editor& editor);

// True when something is selected; otherwise shows the empty-selection message.
bool RequireSelection(Editor& editor, const EditPane& pane);

// A rewrite of the selected text.
using SelectionTransform = QString (*)(const QString&);

// Replaces a non-empty selection by its rewrite under the hourglass pointer, the caret after the
// new text; with nothing selected, shows the empty-selection message and changes nothing.
void RewriteSelection(Editor& editor, EditPane& pane, SelectionTransform transform);
// The same on the active pane, after an undo snapshot.
void RewriteActiveSelection(Editor& editor, SelectionTransform transform);

// Puts text in place of the pane's whole text (unless it holds it already) and assigns the caret
// the position it had, not moved for what came or went. False when the pane refused the text
// because it would not fit.
bool replaceWholeText(EditPane& pane, const QString& text);

} // namespace qhtml
