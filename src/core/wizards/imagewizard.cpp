/*
 * Turns the image wizard's fields into one IMG or FIG tag, wrapped in an A element when a link
 * address is given. AcceptImage first remembers the addresses and then calls BuildImage, which
 * makes them well-formed again from the unchanged fields.
 */
#include "core/wizards/imagewizard.h"

#include "core/wizards/htmlattributes.h"
#include "core/wizards/rememberurl.h"
#include "core/wizards/urltext.h"

namespace qhtml {

namespace {

QString borderValue(const QString& border)
{
    // "None" becomes "0" before the default is tested, so "None" gives BORDER=0, "2" gives no
    // attribute and "5" stays "5".
    const QString value = border == NoImageBorder ? QStringLiteral("0") : border;
    return value == DefaultImageBorder ? QString() : value;
}

QString unitsValue(const QString& units)
{
    return units == QStringLiteral("inch") ? QStringLiteral("en") : units;
}

} // namespace

QString BuildImage(const ImageFields& fields)
{
    const QString link = wellFormedUrl(fields.link);
    const QString alignment = fields.alignment == DefaultImageAlignment ? QString() : fields.alignment;
    // SRC is joined by hand because urlAttribute would drop it for an empty address.
    const QString image = (fields.figure ? QStringLiteral("<FIG") : QStringLiteral("<IMG")) + QStringLiteral(" SRC=\"")
        + wellFormedUrl(fields.source) + u'"' + urlAttribute(QStringLiteral("LOWSRC"), fields.lowSource)
        + quotedAttribute(QStringLiteral("ALT"), fields.alternative)
        + optionalAttribute(QStringLiteral("BORDER"), borderValue(fields.border))
        + optionalAttribute(QStringLiteral("WIDTH"), fields.width)
        + optionalAttribute(QStringLiteral("HEIGHT"), fields.height)
        + optionalAttribute(QStringLiteral("HSPACE"), fields.horizontalSpace)
        + optionalAttribute(QStringLiteral("VSPACE"), fields.verticalSpace)
        + optionalAttribute(QStringLiteral("ALIGN"), alignment) + optionalAttribute(QStringLiteral("CLEAR"), fields.clear)
        + optionalAttribute(QStringLiteral("UNITS"), unitsValue(fields.units))
        + (fields.imageMap ? QStringLiteral(" ISMAP") : QString()) + u'>';
    // The well-formed link is tested, not the typed one, so the A element never gets an empty
    // HREF.
    if (link.isEmpty())
        return image;
    return QStringLiteral("<A HREF=\"") + link + QStringLiteral("\">") + image + QStringLiteral("</A>");
}

QString AcceptImage(Editor& editor, const ImageFields& fields)
{
    for (const QString& url : {fields.source, fields.lowSource, fields.link})
        RememberUrl(editor, wellFormedUrl(url));
    return BuildImage(fields);
}

} // namespace qhtml
