#include "ui/base/widgets/editorfont.h"

#include <QFontDatabase>
#include <QHash>

namespace qhtml {

namespace {

QFont resolvedFont(const QString& name)
{
    if (!name.isEmpty() && QFontDatabase::hasFamily(name))
        return QFont(name);
    // The family the desktop's fixed-width font really is, rather than an alias such as
    // "monospace", so that the font dialog finds it with its bold and italic styles. The desktop's
    // font matching names it without a font being opened.
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setStyleHint(QFont::TypeWriter);
    QFont resolved(fixed.defaultFamily());
    resolved.setStyleHint(QFont::TypeWriter);
    return resolved;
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
