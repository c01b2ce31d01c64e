/*
 * Turns each CR, LF or CR LF into one LineEnd, and moves positions out of the middle of a CR LF
 * pair, down to its start or up past its end.
 */
#include "core/base/lineends.h"

namespace qhtml {

QString withCrLf(const QString& text)
{
    if (!text.contains(u'\r') && !text.contains(u'\n'))
        return text;
    QString result;
    result.reserve(text.size() + text.size() / 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            result += LineEnd;
            // A CR takes the LF after it along, so "a\r\n\nb" gets two line ends, not three.
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
        } else {
            result += c;
        }
    }
    return result;
}

static bool insideLineEnd(const QString& text, int position)
{
    return position > 0 && position < text.size() && text.at(position) == u'\n'
        && text.at(position - 1) == u'\r';
}

int snapDown(const QString& text, int position)
{
    return insideLineEnd(text, position) ? position - 1 : position;
}

int snapUp(const QString& text, int position)
{
    return insideLineEnd(text, position) ? position + 1 : position;
}

} // namespace qhtml
