#pragma once

namespace qhtml {

struct Editor;

// The commands of Tools > "&Selected Text" and the Edit menu's case commands. Each takes an undo
// snapshot first and replaces the selection with its rewrite, the caret after it.

// "&Remove HTML Codes from selected text".
void StripHtml(Editor& editor);
// "&Add Carriage Returns to selected text": a line end after every ">".
void AddCarriageReturns(Editor& editor);
// "Add &Line Breaks after selected lines": "<BR>" at every line end and at the end.
void AddLineBreaks(Editor& editor);
// "&Convert \ to / in selected text": every backslash of the whole text; the selection stays
// when KeepSelectedText is on.
void ConvertBackslashes(Editor& editor);
// "&Uppercase Selected Text" and "&Lowercase Selected Text".
void UppercaseSelection(Editor& editor);
void LowercaseSelection(Editor& editor);
// "&Sort Selected Text Lines": the sort dialog over the selected lines; the sorted block ends with
// a line end and stays selected. False when nothing was sorted.
bool SortSelectedLines(Editor& editor);

} // namespace qhtml
