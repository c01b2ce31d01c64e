/*
 * Builds the attribute pieces of generated tags, each with its own leading blank so that callers
 * can join them straight after a tag name.
 */
#include "core/wizards/htmlattributes.h"

#include "core/wizards/urltext.h"

namespace qhtml {

QString optionalAttribute(const QString& name, const QString& value)
{
    return value.isEmpty() ? QString() : u' ' + name + u'=' + value;
}

QString sizeAttribute(const QString& name, const QString& value, SizeUnit unit)
{
    const QString attribute = optionalAttribute(name, value);
    // Emptiness is tested first, so an empty percent size gives nothing rather than a lone "%".
    return attribute.isEmpty() || unit == SizeUnit::Pixels ? attribute : attribute + u'%';
}

QString quotedAttribute(const QString& name, const QString& value)
{
    return value.isEmpty() ? QString() : u' ' + name + QStringLiteral("=\"") + value + u'"';
}

QString urlAttribute(const QString& name, const QString& url)
{
    return quotedAttribute(name, wellFormedUrl(url));
}

QString boxAlignmentValue(BoxAlignment alignment)
{
    // The enum value is the index into BoxAlignmentNames, so both must keep the same order.
    return alignment == BoxAlignment::None ? QString() : BoxAlignmentNames.at(int(alignment));
}

} // namespace qhtml
