#include "core/base/text/lineends.h"

namespace qhtml {

// The position of the first line end that is not a CR LF pair, or -1.
static qsizetype firstOtherLineEnd(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n')
            return i;
        if (text[i] != u'\r')
            continue;
        if (i + 1 == text.size() || text[i + 1] != u'\n')
            return i;
        ++i;
    }
    return -1;
}

QString withCrLf(const QString& text)
{
    const qsizetype first = firstOtherLineEnd(text);
    if (first < 0)
        return text;
    QString result;
    result.reserve(text.size() + text.size() / 16);
    const QStringView view = text;
    qsizetype lineStart = 0;
    for (qsizetype i = first; i < view.size(); ++i) {
        const QChar c = view[i];
        if (c != u'\r' && c != u'\n')
            continue;
        result += view.sliced(lineStart, i - lineStart);
        result += LineEnd;
        if (c == u'\r' && i + 1 < view.size() && view[i + 1] == u'\n')
            ++i;
        lineStart = i + 1;
    }
    result += view.sliced(lineStart);
    return result;
}

QString withLf(const QString& text)
{
    const QStringView view = text;
    qsizetype cr = view.indexOf(u'\r');
    if (cr < 0)
        return text;
    QString result;
    result.reserve(text.size());
    qsizetype lineStart = 0;
    for (; cr >= 0; cr = view.indexOf(u'\r', lineStart)) {
        result += view.sliced(lineStart, cr - lineStart);
        result += u'\n';
        lineStart = cr + 1 < view.size() && view[cr + 1] == u'\n' ? cr + 2 : cr + 1;
    }
    result += view.sliced(lineStart);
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
