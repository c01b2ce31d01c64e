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

QString foldWhole(const QString& text, bool upper)
{
    return upper ? text.toUpper() : text.toLower();
}

QString foldTagCase(const QString& text, bool upper)
{
    enum class State { Outside, InTag, InQuotes };
    State state = State::Outside;
    // Written in place: the result has the text's length, and pages are long.
    QString result(text.size(), Qt::Uninitialized);
    QChar* out = result.data();
    for (QChar c : text) {
        if (c == u'<')
            state = State::InTag;
        else if (c == u'"' && state == State::InTag)
            state = State::InQuotes;
        else if (c == u'"' && state == State::InQuotes)
            state = State::InTag;
        else if (c == u'>')
            state = State::Outside;
        *out++ = state == State::InTag ? foldAscii(c, upper) : c;
    }
    return result;
}

} // namespace qhtml
