#include "core/base/text/lineends.h"

#include <algorithm>

namespace qhtml {

namespace {

// Finds the line ends of a text one after another, each kind with a search of its own: lines are
// long beside their ends, and the search reads many characters at a time.
class LineEndSearch
{
public:
    explicit LineEndSearch(QStringView text) : text(text), cr(text.indexOf(u'\r')), lf(text.indexOf(u'\n')) {}

    struct Found
    {
        qsizetype position; // -1 when no line end is left
        qsizetype length;   // 2 for a CR LF pair, else 1
        qsizetype after() const { return position + length; }
    };

    // The next line end at or after from.
    Found next(qsizetype from)
    {
        if (cr >= 0 && cr < from)
            cr = text.indexOf(u'\r', from);
        if (lf >= 0 && lf < from)
            lf = text.indexOf(u'\n', from);
        if (lf < 0 || (cr >= 0 && cr < lf))
            return {cr, lf == cr + 1 ? 2 : 1};
        return {lf, 1};
    }

private:
    QStringView text;
    qsizetype cr;
    qsizetype lf;
};

// Whether every line end of the text is a CR LF pair: each CR has an LF after it, and each LF a
// CR before it. Most pages hold nothing else, and this one pass, which the compiler widens, is then
// all that is read of them.
bool onlyCrLfPairs(QStringView text)
{
    const qsizetype n = text.size();
    const char16_t* units = text.utf16();
    if (n > 0 && (units[0] == u'\n' || units[n - 1] == u'\r'))
        return false;
    char16_t unpaired = 0;
    for (qsizetype i = 1; i < n; ++i)
        unpaired |= char16_t((units[i - 1] == u'\r') ^ (units[i] == u'\n'));
    return unpaired == 0;
}

// Writes text into a result of the given length with every line end replaced by lineEnd; the
// result is cut to what was written.
QString withLineEnds(QStringView text, QStringView lineEnd, qsizetype length)
{
    QString result(length, Qt::Uninitialized);
    QChar* out = result.data();
    const auto copy = [&out](QStringView part) {
        std::copy(part.begin(), part.end(), out);
        out += part.size();
    };
    LineEndSearch search(text);
    qsizetype from = 0;
    for (auto end = search.next(0); end.position >= 0; end = search.next(from)) {
        copy(text.sliced(from, end.position - from));
        copy(lineEnd);
        from = end.after();
    }
    copy(text.sliced(from));
    result.truncate(out - result.constData());
    return result;
}

} // namespace

QString withCrLf(const QString& text)
{
    if (onlyCrLfPairs(text))
        return text;
    // Each lone CR or LF gets a character more.
    qsizetype lone = 0;
    LineEndSearch search(text);
    for (auto end = search.next(0); end.position >= 0; end = search.next(end.after()))
        lone += end.length == 1;
    return withLineEnds(text, LineEnd, text.size() + lone);
}

QString withLf(const QString& text)
{
    if (!text.contains(u'\r'))
        return text;
    return withLineEnds(text, u"\n", text.size());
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
