#include "core/base/text/lineends.h"

#include <algorithm>
#include <cstdint>

namespace qhtml {

namespace {

// The line ends that are not CR LF pairs: CRs with no LF after them and LFs with no CR before them.
// Most pages have none, and this pass is then all that is read of them: it counts in stretches
// short enough for 16-bit counts, which the compiler widens to many characters a step.
qsizetype loneLineEnds(QStringView text)
{
    const qsizetype n = text.size();
    if (n == 0)
        return 0;
    const char16_t* units = text.utf16();
    qsizetype lone = (units[0] == u'\n') + (units[n - 1] == u'\r');
    constexpr qsizetype Stretch = 0xFFFF;
    for (qsizetype start = 1; start < n; start += Stretch) {
        const qsizetype end = std::min(n, start + Stretch);
        // Each position counts the lone CR before it or the lone LF at it, never both.
        std::uint16_t inStretch = 0;
        for (qsizetype i = start; i < end; ++i)
            inStretch += (units[i - 1] == u'\r') ^ (units[i] == u'\n');
        lone += inStretch;
    }
    return lone;
}

// Copies text[from, to) to out and gives the position after the copy.
QChar* copied(const QString& text, qsizetype from, qsizetype to, QChar* out)
{
    return std::copy(text.constBegin() + from, text.constBegin() + to, out);
}

} // namespace

QString withCrLf(const QString& text)
{
    const qsizetype lone = loneLineEnds(text);
    if (lone == 0)
        return text;
    // Each kind of line end is found with a search of its own (lines are long beside their ends,
    // and a search reads many characters a step); each lone one gets a character more.
    QString result(text.size() + lone, Qt::Uninitialized);
    QChar* out = result.data();
    qsizetype from = 0; // the text before it is written
    qsizetype cr = text.indexOf(u'\r');
    qsizetype lf = text.indexOf(u'\n');
    while (cr >= 0 || lf >= 0) {
        const bool atCr = lf < 0 || (cr >= 0 && cr < lf);
        const qsizetype end = atCr ? cr : lf;
        out = copied(text, from, end, out);
        *out++ = u'\r';
        *out++ = u'\n';
        from = end + (atCr && lf == cr + 1 ? 2 : 1);
        if (cr >= 0 && cr < from)
            cr = text.indexOf(u'\r', from);
        if (lf >= 0 && lf < from)
            lf = text.indexOf(u'\n', from);
    }
    copied(text, from, text.size(), out);
    return result;
}

QString withLf(const QString& text)
{
    qsizetype cr = text.indexOf(u'\r');
    if (cr < 0)
        return text;
    // Each CR becomes an LF, and the LF of a pair goes; a lone LF stays as it is.
    QString result(text.size(), Qt::Uninitialized);
    QChar* out = result.data();
    qsizetype from = 0;
    for (; cr >= 0; cr = text.indexOf(u'\r', from)) {
        out = copied(text, from, cr, out);
        *out++ = u'\n';
        from = cr + 1 < text.size() && text.at(cr + 1) == u'\n' ? cr + 2 : cr + 1;
    }
    out = copied(text, from, text.size(), out);
    result.truncate(out - result.constData());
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
