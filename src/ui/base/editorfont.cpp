/*
 * Gives the named font family if it is installed, otherwise the system's fixed-pitch font.
 */
#include "ui/base/editorfont.h"

#include <QFontDatabase>

namespace qhtml {

QFont editorFontFamily(const QString& name)
{
    if (!name.isEmpty() && QFontDatabase::hasFamily(name))
        return QFont(name);
    return QFontDatabase::systemFont(QFontDatabase::FixedFont);
}

} // namespace qhtml
