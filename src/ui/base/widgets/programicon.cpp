#include "ui/base/widgets/programicon.h"

#include <QDir>

namespace qhtml {

QIcon programIcon()
{
    QIcon icon;
    // The sizes are the folders of the icon's resources ("16x16", "32x32", ...).
    const QStringList sizes = QDir(QStringLiteral(":/icons")).entryList(QDir::Dirs);
    for (const QString& size : sizes)
        icon.addFile(QStringLiteral(":/icons/") + size + QStringLiteral("/quorbel-html.png"));
    return icon;
}

} // namespace qhtml
