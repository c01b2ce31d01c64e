#include "core/base/text/markup.h"

#include <algorithm>
#include <array>

namespace qhtml {

namespace {

bool isAsciiLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
}

// The elements whose content is text up to their own end tag. PLAINTEXT has none: its content
// runs to the end of the page.
constexpr std::array<QLatin1StringView, 9> RawTextElements{
    QLatin1StringView("script"), QLatin1StringView("style"),   QLatin1StringView("textarea"),
    QLatin1StringView("xmp"),    QLatin1StringView("iframe"),  QLatin1StringView("noembed"),
    QLatin1StringView("noframes"), QLatin1StringView("plaintext"), QLatin1StringView("title"),
};
const QLatin1StringView PlainTextElement("plaintext");

class MarkupReader
{
public:
    explicit MarkupReader(QStringView text) : text(text), n(text.size())
    {
        reading.roles.assign(n, MarkupRole::Text);
    }

    MarkupReading read()
    {
        qsizetype p = 0;
        while (p < n) {
            if (text.at(p) == u'<')
                p = markupAt(p);
            else
                ++p;
        }
        return std::move(reading);
    }

private:
    void mark(qsizetype from, qsizetype to, MarkupRole role)
    {
        std::fill(reading.roles.begin() + from, reading.roles.begin() + std::min(to, n), role);
    }

    QChar at(qsizetype p) const { return p < n ? text.at(p) : QChar(); }

    // Reads what a "<" at p starts and gives the position after it.
    qsizetype markupAt(qsizetype p)
    {
        const QChar next = at(p + 1);
        if (isAsciiLetter(next))
            return tagAt(p, MarkupTagKind::Start, p + 1);
        if (next == u'/' && isAsciiLetter(at(p + 2)))
            return tagAt(p, MarkupTagKind::End, p + 2);
        if (next == u'!' && text.mid(p + 2, 2) == QStringView(u"--"))
            return commentAt(p, commentEnd(p + 4));
        if (next == u'!' || next == u'?' || next == u'/')
            return commentAt(p, closingBracket(p + 2));
        return p + 1; // a "<" in text
    }

    // Just after the ">" at or after p, or the end of the text.
    qsizetype closingBracket(qsizetype p) const
    {
        const qsizetype close = text.indexOf(u'>', p);
        return close < 0 ? n : close + 1;
    }

    // Just after the end of a comment whose text starts at p: "-->", or "--!>" as browsers take it;
    // "<!-->" and "<!--->" are whole comments.
    qsizetype commentEnd(qsizetype p) const
    {
        if (at(p) == u'>')
            return p + 1;
        if (at(p) == u'-' && at(p + 1) == u'>')
            return p + 2;
        for (qsizetype q = text.indexOf(u"--", p); q >= 0; q = text.indexOf(u"--", q + 1)) {
            if (at(q + 2) == u'>')
                return q + 3;
            if (at(q + 2) == u'!' && at(q + 3) == u'>')
                return q + 4;
        }
        return n;
    }

    qsizetype commentAt(qsizetype start, qsizetype end)
    {
        mark(start, end, MarkupRole::Comment);
        reading.tags.push_back({MarkupTagKind::Comment, start, end});
        return end;
    }

    qsizetype tagAt(qsizetype start, MarkupTagKind kind, qsizetype nameStart)
    {
        qsizetype p = nameStart;
        while (p < n && !isHtmlBlank(text.at(p)) && text.at(p) != u'/' && text.at(p) != u'>')
            ++p;
        mark(nameStart, p, MarkupRole::Name);
        MarkupTag tag{kind, start, attributesFrom(p), nameStart, p};
        // What is neither a name nor a value is the tag's own (written without a branch, so that
        // the compiler widens the loop).
        MarkupRole* roles = reading.roles.data();
        for (qsizetype q = tag.start; q < tag.end; ++q)
            roles[q] = roles[q] == MarkupRole::Text ? MarkupRole::Tag : roles[q];
        const auto raw = kind != MarkupTagKind::Start
                             ? RawTextElements.end()
                             : std::find_if(RawTextElements.begin(), RawTextElements.end(),
                                            [&](QLatin1StringView name) { return tagNamed(text, tag, name); });
        tag.opensRawText = raw != RawTextElements.end();
        reading.tags.push_back(tag);
        if (!tag.opensRawText)
            return tag.end;
        // The content up to the element's own end tag is text that holds no tags.
        const qsizetype end = *raw == PlainTextElement ? n : rawTextEnd(tag.end, *raw);
        mark(tag.end, end, MarkupRole::RawText);
        return end;
    }

    // Reads the attributes of a tag from p and gives the position just after its ">". After a
    // quoted value that something other than a blank, "/" or ">" follows, the quotes did not pair
    // as the author meant (one was left open): the rest of the tag counts as a value, so that no
    // value the author wrote is taken for a name.
    qsizetype attributesFrom(qsizetype p)
    {
        MarkupRole nameRole = MarkupRole::Name;
        while (p < n) {
            const QChar c = text.at(p);
            if (c == u'>')
                return p + 1;
            if (isHtmlBlank(c) || c == u'/') {
                ++p;
                continue;
            }
            const qsizetype nameStart = p++; // a first "=" belongs to the name
            while (p < n && !isHtmlBlank(text.at(p)) && text.at(p) != u'/' && text.at(p) != u'>' && text.at(p) != u'=')
                ++p;
            mark(nameStart, p, nameRole);
            qsizetype q = p;
            while (q < n && isHtmlBlank(text.at(q)))
                ++q;
            if (at(q) != u'=')
                continue;
            p = valueFrom(q + 1);
            const QChar last = text.at(p - 1);
            const QChar after = at(p);
            if (p < n && (last == u'"' || last == u'\'') && !isHtmlBlank(after) && after != u'/' && after != u'>')
                nameRole = MarkupRole::Value;
        }
        return n;
    }

    // Reads an attribute value after its "=" and gives the position after it.
    qsizetype valueFrom(qsizetype p)
    {
        while (p < n && isHtmlBlank(text.at(p)))
            ++p;
        if (p >= n || text.at(p) == u'>')
            return p;
        const QChar quote = text.at(p);
        qsizetype end = p;
        if (quote == u'"' || quote == u'\'') {
            const qsizetype close = text.indexOf(quote, p + 1);
            end = close < 0 ? n : close + 1;
        } else {
            while (end < n && !isHtmlBlank(text.at(end)) && text.at(end) != u'>')
                ++end;
        }
        mark(p, end, MarkupRole::Value);
        return end;
    }

    // Where the end tag of the element named starts, at or after p; the end of the text when none.
    qsizetype rawTextEnd(qsizetype p, QLatin1StringView name) const
    {
        for (qsizetype q = text.indexOf(u"</", p); q >= 0; q = text.indexOf(u"</", q + 1)) {
            const qsizetype after = q + 2 + name.size();
            if (compareName(text.mid(q + 2, name.size()), name) == 0
                && (after >= n || isHtmlBlank(text.at(after)) || text.at(after) == u'/' || text.at(after) == u'>'))
                return q;
        }
        return n;
    }

    QStringView text;
    qsizetype n;
    MarkupReading reading;
};

} // namespace

MarkupReading readMarkup(QStringView text)
{
    return MarkupReader(text).read();
}

} // namespace qhtml
