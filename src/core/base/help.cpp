/*
 * Builds the help file's path by plain joining, as ProgramFolder ends in "/", and falls back to a
 * message when showHelp returns false.
 */
#include "core/base/help.h"

#include "core/base/editor.h"
#include "core/base/programstate.h"
#include "core/base/ui.h"

namespace qhtml {

void ShowHelp(Editor& editor, int context)
{
    if (!editor.ui.showHelp(editor.state.paths.ProgramFolder + HelpFileName, context))
        editor.ui.message(NoHelpFileMessage, MessageIcon::Information, MessageButtons::Ok, NoHelpFileCaption);
}

} // namespace qhtml
