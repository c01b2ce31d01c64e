/*
 * Asks the interface to open the help page and shows a message if that reports failure.
 */
#include "core/base/commands/help.h"

#include "core/base/ports/editor.h"
#include "core/base/ports/ui.h"
#include "core/base/program/programstate.h"

namespace qhtml {

void ShowHelp(Editor& editor, int context)
{
    // Joined without a separator, so ProgramFolder must end in one.
    if (!editor.ui.showHelp(editor.state.paths.ProgramFolder + HelpFileName, context))
        editor.ui.message(NoHelpFileMessage, MessageIcon::Information, MessageButtons::Ok, NoHelpFileCaption);
}

} // namespace qhtml
