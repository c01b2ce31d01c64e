#pragma once

#include <QString>

namespace qhtml {

struct Editor;

// The tag and edit commands of the toolbars that need more than one primitive.

// Repeat Last Tag: the last tag pair goes around the selection (which stays selected inside it with
// KeepSelectedText), or the last lone tag replaces it. The tags go in as they were remembered, in
// the case they had then. Before any tag nothing happens.
void RepeatLastTag(Editor& editor);

// Comment: the selected text between "<!-- " and " -->". With nothing selected and AskForComment
// on, the text comes from an input box; with it off the markers go in with the caret between them.
// The comment text is selected again with KeepSelectedText or AskForComment. rememberTag decides
// whether Repeat Last Tag then repeats the markers. False when the person gave no text: nothing
// is inserted.
bool InsertComment(Editor& editor, bool rememberTag);

// Line Break: "<BR>" in the tag case replaces the selection; the caret follows it.
void InsertLineBreak(Editor& editor);
// The same for any lone tag ("<P>"). No snapshot.
void InsertLoneTag(Editor& editor, const QString& tag);

// The toolbar's Delete: the selection goes and the caret stays where it began.
void DeleteSelectedText(Editor& editor);

} // namespace qhtml
