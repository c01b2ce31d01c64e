#include "ui/base/widgets/editorfont.h"

#include <QFontDatabase>
#include <QFontInfo>

namespace qhtml {

QFont editorFontFamily(const QString& name)
{
    if (!name.isEmpty() && QFontDatabase::hasFamily(name))
        return QFont(name);
    // The family the desktop's fixed-width font really is, rather than an alias such as
    // "monospace", so that the font dialog finds it with its bold and italic styles.
    QFont fixed(QFontInfo(QFontDatabase::systemFont(QFontDatabase::FixedFont)).family());
    fixed.setStyleHint(QFont::TypeWriter);
    return fixed;
}

} // namespace qhtml
