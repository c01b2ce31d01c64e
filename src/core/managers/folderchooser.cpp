/*
 * Runs the folder dialog on WizardResult, replacing the starting folder with the chosen one, ended
 * by a slash so file names can be appended, or with the cancel marker.
 */
#include "core/managers/folderchooser.h"

#include "core/base/editor.h"
#include "core/base/markers.h"
#include "core/base/programstate.h"
#include "core/base/ui.h"

namespace qhtml {

void ChooseFolder(Editor& editor)
{
    QString& result = editor.state.tags.WizardResult();
    const QString start = result;
    const std::optional<QString> chosen = editor.ui.dialogs.run<Dialog::FolderChooser>(editor, start);
    if (!chosen || chosen->isEmpty()) {
        result = Marker::Cancel;
        return;
    }
    result = chosen->endsWith(QLatin1Char('/')) ? *chosen : *chosen + QLatin1Char('/');
}

} // namespace qhtml
