/*
 * Passes window arrangement to the frame and sizing to the window views. Without an active window
 * the frame is still arranged, but nothing is activated or maximised, and with no open windows
 * MinimizeAll does nothing.
 */
#include "core/documents/windowmenu.h"

#include "core/base/activepane.h"
#include "core/base/editor.h"
#include "core/base/programstate.h"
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
