#include "core/wizards/htmlattributes.h"

namespace qhtml {

QString optionalAttribute(const QString& name, const QString& value)
{
    return value.isEmpty() ? QString() : u' ' + name + u'=' + value;
}

QString sizeAttribute(const QString& name, const QString& value, SizeUnit unit)
{
    const QString attribute = optionalAttribute(name, value);
    return attribute.isEmpty() || unit == SizeUnit::Pixels ? attribute : attribute + u'%';
}

} // namespace qhtml
