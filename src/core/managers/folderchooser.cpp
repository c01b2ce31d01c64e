/*
 * Runs the folder dialog and turns its answer into one of two outcomes, with an empty answer
 * counted as cancelled.
 */
#include "core/managers/folderchooser.h"

#include "core/base/commands/markers.h"
#include "core/base/ports/editor.h"
#include "core/base/ports/ui.h"
#include "core/base/program/programstate.h"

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
    // Callers can append a file name without checking: "C:/web" becomes "C:/web/", and "C:/web/"
    // stays as it is.
    result = chosen->endsWith(QLatin1Char('/')) ? *chosen : *chosen + QLatin1Char('/');
}

} // namespace qhtml
