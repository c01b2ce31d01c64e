#include "core/analysis/quickview.h"

#include "core/analysis/quickviewlayout.h"
#include "core/base/commands/activepane.h"
#include "core/base/commands/modaldialog.h"
#include "core/base/commands/snapshot.h"
#include "core/base/ports/editor.h"
#include "core/base/ports/editpane.h"
#include "core/base/ports/ui.h"
#include "core/base/program/programstate.h"
#include "core/base/text/signposition.h"

namespace qhtml {

void OpenQuickView(Editor& editor)
{
    const EditPane* pane = ActivePane(editor);
    if (!pane)
        return;
    QString& page = editor.state.tags.WizardResult();
    page = pane->text();
    ExtrasBarForModal(editor, false);
    TakeSnapshot(editor);
    editor.ui.dialogs.run<Dialog::QuickView>(editor, page);
    ExtrasBarForModal(editor, true);
}

// The page's own link colour does not count: a label is taken for a link by the default link blue.
void QuickViewLabelClicked(Editor& editor, const PlacedRun& label)
{
    if (label.colour == DefaultLinkColour)
        editor.ui.message(QStringLiteral("This would link to (") + withSignPosition(label.label) + u')');
}

} // namespace qhtml
