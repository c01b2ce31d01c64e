#include "core/base/text/tagcase.h"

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

bool startsWithUpperCase(QStringView text, QLatin1StringView name)
{
    if (text.size() < name.size())
        return false;
    for (qsizetype i = 0; i < name.size(); ++i)
        if (foldAscii(text.at(i), true) != name.at(i))
            return false;
    return true;
}

QString foldWhole(const QString& text, bool upper)
{
    return upper ? text.toUpper() : text.toLower();
}

QString foldTagCase(const QString& text, bool upper)
{
    return foldTagCase(text, readMarkup(text), upper);
}

QString foldTagCase(const QString& text, const MarkupReading& reading, bool upper)
{
    const std::vector<MarkupRole>& roles = reading.roles;
    // Written in place: the result has the text's length, and pages are long.
    QString result = text;
    QChar* out = result.data();
    for (qsizetype i = 0; i < result.size(); ++i) {
        if (roles[i] == MarkupRole::Name)
            out[i] = foldAscii(out[i], upper);
    }
    return result;
}

} // namespace qhtml
