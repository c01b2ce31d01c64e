#include "ui/base/widgets/filefilter.h"

#include <QStringList>

namespace qhtml {

namespace {

// "*.*" names every file; here a file need not have an extension (programs seldom do).
const QString EveryFileWithExtension = QStringLiteral("*.*");
const QString EveryFile = QStringLiteral("*");

} // namespace

QString toQtFilter(const QString& filter)
{
    const QStringList parts = filter.split(u'|');
    QStringList types;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts.at(i);
        QStringList patterns = parts.at(i + 1).split(u';', Qt::SkipEmptyParts);
        for (QString& pattern : patterns) {
            if (pattern == EveryFileWithExtension)
                pattern = EveryFile;
        }
        // Qt reads the patterns from the parentheses, so a description's own list is dropped.
        const qsizetype bracket = description.indexOf(u'(');
        if (bracket > 0)
            description = description.left(bracket).trimmed();
        types << description + QStringLiteral(" (") + patterns.join(u' ') + u')';
    }
    return types.join(QStringLiteral(";;"));
}

} // namespace qhtml
