#pragma once

#include "core/base/state/tagstate.h"

#include <QString>

namespace qhtml {

struct Editor;

// The ways every command puts HTML into the active pane. Each takes an undo snapshot before it
// changes the pane, applies the tag case and remembers what it inserted for Repeat Last Tag.

// The selection goes between the element's start and end tag ("b" gives <B>...</B> in upper case).
// The caret stands before the end tag, or the text stays selected with KeepSelectedText.
void WrapSelectionInTag(Editor& editor, const QString& name);
// The selection is replaced by the element's start tag.
void InsertStartTag(Editor& editor, const QString& name);
// The selection is replaced by WizardResult, in the tag case.
void InsertWizardResult(Editor& editor);
// The selection becomes StartTag + selection + EndTag, in the tag case; the caret follows EndTag.
void WrapSelection(Editor& editor);
// As WrapSelection, then the caret stands before EndTag (k is StartTag's length), or the text
// stays selected with KeepSelectedText.
void WrapSelectionAt(Editor& editor, int k);
// The selection becomes the pair's start + selection + end exactly as given; the caret follows the
// end text, or the old selection stays selected between them with KeepSelectedText. No snapshot.
void WrapSelectionWith(Editor& editor, const TagPair& pair);
// Wraps the selection in CENTER, or in P ALIGN=CENTER when UseParagraphAlign is on.
void CentreSelection(Editor& editor);

} // namespace qhtml
