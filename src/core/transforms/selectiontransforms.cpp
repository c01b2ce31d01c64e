/*
 * Holds the text rewrites behind the selection commands; each returns a new string and leaves its
 * argument alone.
 */
#include "core/transforms/selectiontransforms.h"

#include "core/base/text/lineends.h"

namespace qhtml {

namespace {

const QString BreakTag = QStringLiteral("<BR>");

} // namespace

QString withoutTags(const QString& text)
{
    QString result;
    result.reserve(text.size());
    bool inTag = false;
    for (const QChar c : text) {
        // This test comes before the copy and the one for ">" after it, so both brackets go:
        // "a<b>c" gives "ac". A "<" never closed drops the rest, while a ">" outside a tag stays.
        if (c == u'<')
            inTag = true;
        if (!inTag)
            result += c;
        if (c == u'>')
            inTag = false;
    }
    return result;
}

QString withBreaksAfterTags(const QString& text)
{
    QString result = text;
    return result.replace(u'>', u'>' + LineEnd);
}

QString withBreakTagsAtLineEnds(const QString& text)
{
    QString result = text;
    // The tag goes before the carriage return, so it ends its own line.
    return result.replace(u'\r', BreakTag + u'\r') + BreakTag;
}

QString withSlashes(const QString& text)
{
    QString result = text;
    return result.replace(u'\\', u'/');
}

} // namespace qhtml
