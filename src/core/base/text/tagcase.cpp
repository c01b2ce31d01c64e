#include "core/base/text/tagcase.h"

#include "core/base/text/markup.h"

namespace qhtml {

QChar foldAscii(QChar c, bool upper)
{
    const char16_t u = c.unicode();
    if (upper && u >= u'a' && u <= u'z')
        return QChar(char16_t(u - u'a' + u'A'));
    if (!upper && u >= u'A' && u <= u'Z')
        return QChar(char16_t(u - u'A' + u'a'));
    return c;
}

QString foldWhole(const QString& text, bool upper)
{
    return upper ? text.toUpper() : text.toLower();
}

QString foldTagCase(const QString& text, bool upper)
{
    const std::vector<MarkupRole> roles = readMarkup(text).roles;
    QString result = text;
    for (qsizetype i = 0; i < result.size(); ++i) {
        if (roles[i] == MarkupRole::Name)
            result[i] = foldAscii(result.at(i), upper);
    }
    return result;
}

} // namespace qhtml
