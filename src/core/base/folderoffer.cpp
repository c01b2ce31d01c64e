/*
 * Stores one folder setting, given as a pointer to member, so the same steps serve whichever
 * folder the caller names.
 */
#include "core/base/folderoffer.h"

#include "core/base/editor.h"
#include "core/base/lineends.h"
#include "core/base/pathtext.h"
#include "core/base/programstate.h"
#include "core/base/settingsfile.h"
#include "core/base/ui.h"

namespace qhtml {

void OfferFolder(Editor& editor, QString AppSettings::*setting, const QString& folder, const QString& question,
                 const QString& title)
{
    AppSettings& settings = editor.state.settings;
    // The closing slash goes on before the comparison, so /pages and a stored /pages/ count as the
    // same folder and raise no question.
    const QString offered = withClosingSlash(folder);
    if (!settings.AutosaveHomeFolder) {
        if (offered == settings.*setting)
            return;
        const QString text = question + LineEnd + LineEnd + offered;
        if (editor.ui.message(text, MessageIcon::Question, MessageButtons::YesNo, title) != Answer::Yes)
            return;
    }
    settings.*setting = offered;
    SaveSettings(editor.state);
}

} // namespace qhtml
