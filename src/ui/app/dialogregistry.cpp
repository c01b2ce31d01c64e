#include "ui/app/dialogregistry.h"

#include "core/analysis/quickview.h"
#include "core/base/dialogtable.h"
#include "core/wizards/newdocumentwizard.h"
#include "core/wizards/rulewizard.h"
#include "core/wizards/tablewizard.h"
#include "core/wizards/wizardcommands.h"
#include "ui/analysis/quickviewdialog.h"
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
    dialogs.set<Dialog::QuickView>([over](Editor& editor, const QString& page) { runQuickView(editor, page, over); });
}

} // namespace qhtml
