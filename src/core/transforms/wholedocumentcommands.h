#pragma once

namespace qhtml {

struct Editor;

// The commands of Tools > "All of document": each rewrites the active pane's whole text in one
// assignment after one undo snapshot, so one Undo gives the text back as it was.

// The tag case conversion of the whole text (upper case when upper is set); the caret keeps its
// position. Shared by the commands that convert the tags of a whole document.
void ConvertTagCase(Editor& editor, bool upper);
// The line-break removal: the selection without its line ends, after the empty-selection check,
// with an undo snapshot. Also "Remove Carriage Returns from selected text".
void RemoveLineBreaks(Editor& editor);

// "Compact Document", after the question "Compact document ?". False when it was not asked to.
bool CompactDocument(Editor& editor);
// "&Format All HTML": upper-case tags laid out on lines with fixed indents.
void FormatAllHtml(Editor& editor);
// "&Uppercase All HTML" and "&Lowercase All HTML": the tags converted; the tag case setting then
// follows on request and is saved.
void UppercaseAllHtml(Editor& editor);
void LowercaseAllHtml(Editor& editor);
// "Remove SWEAR words": every listed word replaced by what the person types.
void RemoveSwearWords(Editor& editor);

} // namespace qhtml
