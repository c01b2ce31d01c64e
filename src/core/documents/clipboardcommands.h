#pragma once

namespace qhtml {

struct Editor;

// The clipboard commands on the active pane; the clipboard holds plain text. Cut and Paste take an
// undo snapshot first, like any change.

// The selection moves to the clipboard; nothing happens without a selection.
void CutSelection(Editor& editor);
// The selection is copied to the clipboard; nothing happens without a selection.
void CopySelection(Editor& editor);
// The clipboard's text replaces the selection. A clipboard without text changes nothing, so the
// selection is never lost to an empty paste.
void PasteClipboard(Editor& editor);
// The selection is added to the end of the clipboard's text; nothing happens without a selection.
void AppendToClipboard(Editor& editor);

} // namespace qhtml
