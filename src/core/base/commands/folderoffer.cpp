/*
 * Settles whether a used folder replaces a stored one, with a member pointer choosing which
 * setting is compared and written.
 */
#include "core/base/commands/folderoffer.h"

#include "core/base/ports/editor.h"
#include "core/base/ports/ui.h"
#include "core/base/program/programstate.h"
#include "core/base/program/settingsfile.h"
#include "core/base/text/lineends.h"
#include "core/base/text/pathtext.h"

namespace qhtml {

void OfferFolder(Editor& editor, QString AppSettings::*setting, const QString& folder, const QString& question,
                 const QString& title)
{
    AppSettings& settings = editor.state.settings;
    // Normalised first, so the string compared, shown and stored is the same.
    const QString offered = withClosingSlash(folder);
    // With autosave on, even an unchanged folder is written and saved again.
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
