/*
 * Trims a URL and percent-encodes the characters that would break it inside a quoted attribute.
 */
#include "core/wizards/urltext.h"

namespace qhtml {

namespace {

bool needsEncoding(QChar c)
{
    constexpr char16_t Delete = 0x7F;
    return c.unicode() <= u' ' || c.unicode() == Delete || c == u'"' || c == u'<' || c == u'>';
}

} // namespace

QString wellFormedUrl(const QString& text)
{
    QString url;
    for (const QChar c : text.trimmed()) {
        // The encoded characters are all ASCII, so two hex digits suffice: a tab becomes %09.
        if (needsEncoding(c))
            url += u'%' + QString::number(c.unicode(), 16).toUpper().rightJustified(2, u'0');
        else
            url += c;
    }
    return url;
}

} // namespace qhtml
