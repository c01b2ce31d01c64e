#pragma once

#include <QLatin1StringView>
#include <QStringView>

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
QStringView tagName(QStringView text, const MarkupTag& tag);

// Orders a name as written against a name in lower case, ASCII letters compared in either case
// and every other character as it is, as HTML compares names: below, at or above zero.
int compareName(QStringView written, QLatin1StringView name);

// Whether the tag is a start or end tag of the element named (lower case, ASCII).
bool tagNamed(QStringView text, const MarkupTag& tag, QLatin1StringView name);

} // namespace qhtml
