#pragma once

#include "tags/tagstate.h"

#include <QString>

#include <functional>
#include <optional>

namespace qhtml {

struct Editor;

// The ways every command puts HTML into the active pane. Each takes an undo snapshot before it
// changes the pane, applies the tag case and remembers what it inserted for Repeat Last Tag.

// The selection goes between the element's start and end tag ("b" gives <B>...</B> in upper case).
// The caret stands before the end tag, or the text stays selected with KeepSelectedText.
void WrapSelectionInTag(Editor& editor, const QString& name);
// The selection is replaced by the element's start tag.
void InsertStartTag(Editor& editor, const QString& name);
// Folds the tag parts of TagPair to the tag case and remembers it as the last tag pair.
void ApplyTagCase(Editor& editor);
// The selection is replaced by WizardResult, in the tag case.
void InsertWizardResult(Editor& editor);
// The selection becomes StartTag + selection + EndTag, in the tag case; the caret follows EndTag.
void WrapSelection(Editor& editor);
// As WrapSelection, then the caret stands before EndTag (k is StartTag's length), or the text
// stays selected with KeepSelectedText.
void WrapSelectionAt(Editor& editor, int k);
// Wraps the selection in CENTER, or in P ALIGN=CENTER when UseParagraphAlign is on.
void CentreSelection(Editor& editor);
// Hides the extras tag bar while a modal dialog is open, and shows it again; only while it is open.
void ExtrasBarForModal(Editor& editor, bool show);

// What a modal dialog gives: the text it generated, and for a dialog that wraps the selection the
// text that goes after it. Nothing when it was cancelled.
using DialogResult = std::optional<TagPair>;

// Runs a modal dialog the way every command does: the marker waits in WizardResult, the extras bar
// steps aside and a snapshot is taken. A result becomes TagPair (its start text is WizardResult);
// a cancelled dialog leaves the marker. True when the dialog gave a result.
bool RunModalDialog(Editor& editor, const QString& marker, const std::function<DialogResult()>& show);

} // namespace qhtml
