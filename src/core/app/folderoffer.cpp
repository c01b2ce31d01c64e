/*
 * Puts a folder into the setting named by a member pointer and saves the settings, asking first
 * unless AutosaveHomeFolder is on.
 */
#include "app/folderoffer.h"

#include "app/editor.h"
#include "app/pathtext.h"
#include "app/programstate.h"
#include "app/settingsfile.h"
#include "app/ui.h"
#include "documents/lineends.h"

namespace qhtml {

void OfferFolder(Editor& editor, QString AppSettings::*setting, const QString& folder, const QString& question,
                 const QString& title)
{
    AppSettings& settings = editor.state.settings;
    // The comparison, the question and the setting all use this form, so an accepted folder is not
    // offered again.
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
