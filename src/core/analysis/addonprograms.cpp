#include "core/analysis/addonprograms.h"

#include "core/base/editor.h"
#include "core/base/programstate.h"
#include "core/base/ui.h"

#include <QProcess>

namespace qhtml {

void StartAddonProgram(Editor& editor, int number)
{
    QStringList words = QProcess::splitCommand(editor.state.settings.AddonPath.at(number - 1));
    if (words.isEmpty())
        return;
    const QString program = words.takeFirst();
    editor.ui.startProgram(program, words);
}

void ShowAddonPrograms(Editor& editor)
{
    editor.state.frame.refreshMenus();
}

} // namespace qhtml
