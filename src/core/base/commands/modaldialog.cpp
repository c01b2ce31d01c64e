/*
 * Brackets a modal dialog with the shared preparation and turns its result into the current tag
 * pair.
 */
#include "core/base/commands/modaldialog.h"

#include "core/base/commands/snapshot.h"
#include "core/base/ports/editor.h"
#include "core/base/ports/mainframe.h"
#include "core/base/program/programstate.h"

namespace qhtml {

void ExtrasBarForModal(Editor& editor, bool show)
{
    if (editor.state.extrasBar.open)
        editor.frame.setExtrasBarVisible(show);
}

bool RunModalDialog(Editor& editor, const QString& marker, const std::function<DialogResult()>& show)
{
    TagState& tags = editor.state.tags;
    tags.WizardResult() = marker;
    ExtrasBarForModal(editor, false);
    // Taken before the dialog opens, so a cancelled one may also leave a snapshot.
    TakeSnapshot(editor);
    const DialogResult result = show();
    ExtrasBarForModal(editor, true);
    if (!result) {
        // Written again in case the dialog changed WizardResult while it was open.
        tags.WizardResult() = marker;
        return false;
    }
    tags.tagPair = *result;
    return true;
}

} // namespace qhtml
