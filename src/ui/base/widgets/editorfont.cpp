#include "ui/base/widgets/editorfont.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>

namespace qhtml {

namespace {

QFont resolvedFont(const QString& name)
{
    if (!name.isEmpty() && QFontDatabase::hasFamily(name))
        return QFont(name);
    // The family the desktop's fixed-width font really is, rather than an alias such as
    // "monospace", so that the font dialog finds it with its bold and italic styles.
    QFont fixed(QFontInfo(QFontDatabase::systemFont(QFontDatabase::FixedFont)).family());
    fixed.setStyleHint(QFont::TypeWriter);
    return fixed;
}

} // namespace

// Every pane of every window asks for the same few names: each is looked up on the desktop once.
QFont editorFontFamily(const QString& name)
{
    static QHash<QString, QFont> resolved;
    const auto known = resolved.constFind(name);
    return known != resolved.cend() ? *known : *resolved.insert(name, resolvedFont(name));
}

} // namespace qhtml
