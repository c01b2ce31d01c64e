/*
 * Resolves the active document from editor.state on each call, so no pointer is kept here that
 * could outlast its window.
 */
#include "core/base/commands/activepane.h"

#include "core/base/ports/editor.h"
#include "core/base/ports/editpane.h"
#include "core/base/program/programstate.h"

namespace qhtml {

DocumentWindow* ActiveWindow(const Editor& editor)
{
    return editor.state.documents.window(editor.state.documents.activeIndex);
}

EditPane* ActivePane(const Editor& editor)
{
    DocumentWindow* window = ActiveWindow(editor);
    // Callers have to test the result, since it is null when no window is open.
    return window ? &window->visiblePane() : nullptr;
}

void FocusVisiblePane(const Editor& editor)
{
    if (DocumentWindow* window = ActiveWindow(editor))
        window->paneFor(editor.state.settings.WordWrap).setFocus();
}

} // namespace qhtml
