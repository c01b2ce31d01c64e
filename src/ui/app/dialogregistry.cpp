#include "ui/app/dialogregistry.h"

#include "core/analysis/analysiscommands.h"
#include "core/base/dialogtable.h"
#include "core/transforms/sortlines.h"
#include "core/wizards/newdocumentwizard.h"
#include "core/wizards/rulewizard.h"
#include "core/wizards/tablewizard.h"
#include "core/wizards/wizardcommands.h"
#include "ui/analysis/htmlcheckerdialog.h"
#include "ui/analysis/pagestatsdialog.h"
#include "ui/transforms/sortlinesdialog.h"
#include "ui/wizards/colourcodedialog.h"
#include "ui/wizards/newdocumentdialog.h"
#include "ui/wizards/ruledialog.h"
#include "ui/wizards/tablewizarddialog.h"

#include <QWidget>

namespace qhtml {

void registerDialogs(DialogTable& dialogs, QWidget& parent)
{
    QWidget* const over = &parent;
    dialogs.set<Dialog::NewDocument>([over](Editor& editor) { return runNewDocumentDialog(editor, over); });
    dialogs.set<Dialog::TableWizard>([over](Editor& editor) { return runTableWizard(editor, over); });
    dialogs.set<Dialog::Rule>([over](Editor& editor) { return runRuleDialog(editor, over); });
    dialogs.set<Dialog::ColourCode>([over](Editor& editor) { return runColourCodeDialog(editor, over); });
    dialogs.set<Dialog::SortLines>([over](Editor&, const QStringList& lines) { return runSortLinesDialog(lines, over); });
    dialogs.set<Dialog::HtmlChecker>([over](Editor& editor) { runHtmlChecker(editor, over); });
    dialogs.set<Dialog::PageStats>([over](Editor& editor) { runPageStats(editor, over); });
}

} // namespace qhtml
