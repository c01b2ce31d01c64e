#pragma once

#include <QLatin1StringView>
#include <QStringView>

#include <algorithm>
#include <vector>

namespace qhtml {

// What a character of a page is to a browser's HTML parser.
enum class MarkupRole : unsigned char {
    Text,    // text between tags
    Tag,     // the brackets, blanks, "=" and slashes of a tag
    Name,    // an element name or an attribute name
    Value,   // an attribute value, with its quotes
    Comment, // a comment or another "<!...>" or "<?...>", brackets included
    RawText, // the content of SCRIPT, STYLE, TITLE, TEXTAREA, XMP, IFRAME, NOEMBED, NOFRAMES, PLAINTEXT
};

enum class MarkupTagKind { Start, End, Comment };

// One tag, comment or declaration: its characters from "<" to just after its ">" (or to the end of
// the text when it is never closed), and for a start or end tag the element name.
struct MarkupTag
{
    MarkupTagKind kind;
    qsizetype start;
    qsizetype end;
    qsizetype nameStart = 0;
    qsizetype nameEnd = 0;
    bool opensRawText = false; // a start tag whose content, up to its own end tag, holds no tags
};

// A page read the way the HTML standard reads it: a "<" starts a tag only when a letter, "/", "!"
// or "?" follows it; an attribute value runs to its closing quote, whatever stands in it; the
// content of the raw text elements holds no tags up to the element's own end tag.
struct MarkupReading
{
    std::vector<MarkupRole> roles; // one per character of the text
    std::vector<MarkupTag> tags;   // in the order of the text
};

MarkupReading readMarkup(QStringView text);

// HTML's blanks: space, tab, line feed, form feed and carriage return.
inline bool isHtmlBlank(QChar c)
{
    const char16_t u = c.unicode();
    return u == u' ' || u == u'\t' || u == u'\n' || u == u'\f' || u == u'\r';
}

// The tag's name as written; empty for a comment.
inline QStringView tagName(QStringView text, const MarkupTag& tag)
{
    return tag.kind == MarkupTagKind::Comment ? QStringView() : text.sliced(tag.nameStart, tag.nameEnd - tag.nameStart);
}

// Orders a name as written against a name in lower case, ASCII letters compared in either case
// and every other character as it is, as HTML compares names: below, at or above zero. Inline, as
// the searches of the element lists call it for every tag of a page.
inline int compareName(QStringView written, QLatin1StringView name)
{
    const qsizetype common = std::min(written.size(), name.size());
    for (qsizetype i = 0; i < common; ++i) {
        char16_t w = written[i].unicode();
        if (w >= u'A' && w <= u'Z')
            w += u'a' - u'A';
        const auto n = char16_t(static_cast<unsigned char>(name[i].toLatin1()));
        if (w != n)
            return w < n ? -1 : 1;
    }
    return written.size() < name.size() ? -1 : written.size() > name.size() ? 1 : 0;
}

// Whether the tag is a start or end tag of the element named (lower case, ASCII).
inline bool tagNamed(QStringView text, const MarkupTag& tag, QLatin1StringView name)
{
    const QStringView written = tagName(text, tag);
    return written.size() == name.size() && compareName(written, name) == 0;
}

} // namespace qhtml
