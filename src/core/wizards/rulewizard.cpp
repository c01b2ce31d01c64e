/*
 * Builds an HR tag from the rule dialog's fields.
 */
#include "core/wizards/rulewizard.h"

namespace qhtml {

QString BuildRule(const RuleFields& fields)
{
    // "None" is an entry of the list, not an ALIGN value, so it is passed on as an empty text.
    const QString alignment = fields.alignment == NoRuleAlignment ? QString() : fields.alignment;
    return QStringLiteral("<HR") + sizeAttribute(QStringLiteral("WIDTH"), fields.width, fields.unit)
        + optionalAttribute(QStringLiteral("ALIGN"), alignment)
        + optionalAttribute(QStringLiteral("SIZE"), fields.thickness)
        + (fields.noShading ? QStringLiteral(" NOSHADE") : QString()) + u'>';
}

} // namespace qhtml
