/*
 * Turns the applet dialog's fields into an APPLET element as text, and lets the person pick the
 * Java file whose path becomes the source.
 */
#include "core/wizards/appletwizard.h"

#include "core/wizards/filebrowse.h"

namespace qhtml {

QString BuildApplet(const AppletFields& fields)
{
    return QStringLiteral("<applet") + quotedAttribute(QStringLiteral("code"), fields.name)
        + urlAttribute(QStringLiteral("src"), fields.source)
        + optionalAttribute(QStringLiteral("align"), boxAlignmentValue(fields.alignment))
        + optionalAttribute(QStringLiteral("height"), fields.height)
        + optionalAttribute(QStringLiteral("width"), fields.width)
        + quotedAttribute(QStringLiteral("appletspecificattribute"), fields.attributes) + QStringLiteral("></applet>");
}

std::optional<QString> BrowseForAppletSource(Ui& ui)
{
    const std::optional<QString> path = BrowseForFile(
        ui, QStringLiteral("Java file ?"),
        QStringLiteral("Class (*.class)|*.class|Class (*.cla)|*.cla|Java (*.java)|*.java|All Files (*.*)|*.*"));
    if (!path)
        return std::nullopt;
    return QStringLiteral("file://") + *path;
}

} // namespace qhtml
