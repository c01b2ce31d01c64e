#include "wizards/rulewizard.h"

#include "app/editor.h"
#include "app/programstate.h"
#include "documents/activepane.h"
#include "documents/editpane.h"
#include "tags/markers.h"

namespace qhtml {

QString BuildRule(const RuleFields& fields)
{
    const QString alignment = fields.alignment == NoRuleAlignment ? QString() : fields.alignment;
    return QStringLiteral("<HR") + sizeAttribute(QStringLiteral("WIDTH"), fields.width, fields.unit)
        + optionalAttribute(QStringLiteral("ALIGN"), alignment)
        + optionalAttribute(QStringLiteral("SIZE"), fields.thickness)
        + (fields.noShading ? QStringLiteral(" NOSHADE") : QString()) + u'>';
}

bool RunRuleWizard(Editor& editor, const std::function<DialogResult()>& show)
{
    if (!RunModalDialog(editor, Marker::Cancel, show))
        return false;
    EditPane* pane = ActivePane(editor);
    if (!pane)
        return false;
    const int caret = pane->selStart() + pane->selLength() + int(editor.state.tags.WizardResult().size());
    InsertWizardResult(editor);
    pane->setSelStart(caret);
    return true;
}

} // namespace qhtml
