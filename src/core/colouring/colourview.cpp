/*
 * Paints the active pane, either in the markup colours or in the normal colour throughout.
 * RefreshColouring chooses between the two from WizardResult and AutoColourHtml. Both ways of
 * painting hold a ColouringGuard while they touch the pane, so code that tests ColouringBusy can
 * tell painting from editing.
 */
#include "core/colouring/colourview.h"

#include "core/base/commands/activepane.h"
#include "core/base/commands/markers.h"
#include "core/base/ports/editor.h"
#include "core/base/ports/ui.h"
#include "core/base/program/programstate.h"
#include "core/colouring/colouringguard.h"
#include "core/colouring/colourruns.h"

namespace qhtml {

namespace {

constexpr int SmallestColouredSelection = 10;

void paintPlain(Editor& editor)
{
    EditPane* pane = ActivePane(editor);
    // Skipped while other painting is going on: a second guard would clear ColouringBusy on its
    // way out, with the first still at work.
    if (!pane || editor.state.colouring.ColouringBusy)
        return;
    ColouringGuard guard(editor.state);
    pane->paintRuns({{0, pane->length(), editor.state.settings.NormalTextColour}});
    pane->setFocus();
}

} // namespace

void ColourHtml(Editor& editor, int start)
{
    EditPane* pane = ActivePane(editor);
    if (!pane)
        return;
    ColouringGuard guard(editor.state);
    BusyCursor busy(editor.ui);
    const int selStart = pane->selStart();
    const int selLength = pane->selLength();
    // A selection of 10 characters from 5 gives the range 5 to 15; one of 9 gives the range from
    // start - 1, the zero-based form of start, to the end of the text.
    const bool selectionOnly = selLength >= SmallestColouredSelection;
    const int rangeStart = selectionOnly ? selStart : start - 1;
    const int rangeEnd = selectionOnly ? selStart + selLength : pane->length();
    pane->paintRuns(paintedRuns(pane->text(), rangeStart, rangeEnd, ColourScheme::from(editor.state.settings)));
    FocusVisiblePane(editor);
    pane->setSelStart(selStart);
    pane->setSelLength(selectionOnly ? 0 : selLength);
    FocusVisiblePane(editor);
}

void RefreshColouring(Editor& editor)
{
    QString& wizardResult = editor.state.tags.WizardResult();
    if (wizardResult != Marker::PlainViewRequest) {
        // The reference leads into the program state, so this drops whatever other value was left
        // there.
        wizardResult.clear();
        if (editor.state.settings.AutoColourHtml) {
            ColourHtml(editor);
            return;
        }
    }
    paintPlain(editor);
}

} // namespace qhtml
