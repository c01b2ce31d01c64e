/*
 * Carries out the arranging, maximising and minimising of document windows through the frame and
 * the windows' views; without an active window, maximising does nothing and arranging stops after
 * the frame's own step.
 */
#include "core/documents/windowmenu.h"

#include "core/base/commands/activepane.h"
#include "core/base/ports/editor.h"
#include "core/base/program/programstate.h"
#include "core/documents/documentwindows.h"

namespace qhtml {

void ArrangeWindows(Editor& editor, Arrangement arrangement)
{
    editor.frame.arrangeWindows(arrangement);
    if (DocumentWindow* active = ActiveWindow(editor))
        ActivateDocumentWindow(editor, *active);
}

void MaximizeWebDocument(Editor& editor)
{
    if (DocumentWindow* active = ActiveWindow(editor))
        active->view().maximize();
}

void MinimizeAll(Editor& editor)
{
    for (DocumentWindow* window : editor.state.documents.openWindows())
        window->view().minimize();
}

} // namespace qhtml
