#pragma once

#include "core/base/state/tagstate.h"

#include <QString>

#include <functional>
#include <optional>

namespace qhtml {

struct Editor;

// The caption of the questions before a dialog's changes are dropped or an entry deleted.
inline const QString CancelQuestionCaption = QStringLiteral("Are you sure ?");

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
