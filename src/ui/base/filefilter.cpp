#include "ui/base/filefilter.h"

#include <QStringList>

namespace qhtml {

QString toQtFilter(const QString& filter)
{
    const QStringList parts = filter.split(u'|');
    QStringList types;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts.at(i);
        const QString patterns = parts.at(i + 1).split(u';', Qt::SkipEmptyParts).join(u' ');
        // Qt reads the patterns from the parentheses, so a description's own list is dropped.
        const qsizetype bracket = description.indexOf(u'(');
        if (bracket > 0)
            description = description.left(bracket).trimmed();
        types << description + QStringLiteral(" (") + patterns + u')';
    }
    return types.join(QStringLiteral(";;"));
}

} // namespace qhtml
