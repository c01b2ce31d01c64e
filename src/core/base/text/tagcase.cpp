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
    const MarkupRole* roles = reading.roles.data();
    // Written in place, without a branch per character (the compiler widens the loop): the result
    // has the text's length, and pages are long.
    const char16_t first = upper ? u'a' : u'A';
    const char16_t last = upper ? u'z' : u'Z';
    const auto shift = char16_t(upper ? u'A' - u'a' : u'a' - u'A');
    QString result = text;
    char16_t* out = reinterpret_cast<char16_t*>(result.data());
    for (qsizetype i = 0; i < result.size(); ++i) {
        const char16_t c = out[i];
        const bool folds = roles[i] == MarkupRole::Name && c >= first && c <= last;
        out[i] = char16_t(c + (folds ? shift : 0));
    }
    return result;
}

} // namespace qhtml
