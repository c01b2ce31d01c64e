#include "core/transforms/documenttransforms.h"

#include "core/base/text/lineends.h"
#include "core/base/text/tagcase.h"
#include "core/transforms/pagespacing.h"

namespace qhtml {

namespace {

QString blanks(int count)
{
    return QString(count, u' ');
}

// The indent row whose prefix the text at position starts with, or nullptr.
const IndentRow* indentAt(const QString& text, qsizetype position)
{
    const QStringView rest = QStringView(text).mid(position);
    if (rest.size() < 2)
        return nullptr;
    // The letter after the "<" rules out most rows at once (the prefixes are in capitals).
    const QChar second = foldAscii(rest.at(1), true);
    for (const IndentRow& row : FormatIndents()) {
        if (row.prefix.at(1) == second && startsWithUpperCase(rest, row.prefix))
            return &row;
    }
    return nullptr;
}

bool isLineBreak(QChar c)
{
    return c == u'\r' || c == u'\n';
}

// Where the run of characters that start at from and are all of a kind ends.
template <typename Kind>
qsizetype runEnd(const QString& text, qsizetype from, Kind kind)
{
    while (from < text.size() && kind(text.at(from)))
        ++from;
    return from;
}

// Format All HTML's layout pass, wherever a browser shows no difference: the text of each matching
// indent row goes in front of its tag, a line end goes between "><", and every tab goes (a run of
// them between two words leaves one blank). The content of PRE, TEXTAREA, SCRIPT, STYLE and the
// like stays as written, and nothing else already there is taken away.
QString indentedHtml(const QString& text, const PageSpacing& spacing)
{
    const std::vector<MarkupTag>& tags = spacing.reading().tags;
    const std::vector<MarkupRole>& roles = spacing.reading().roles;
    QString result;
    result.reserve(text.size() + text.size() / 4);
    // The text between the places that change something is copied a stretch at a time.
    qsizetype copied = 0;
    const auto copyUpTo = [&](qsizetype end) {
        result += QStringView(text).mid(copied, end - copied);
        copied = end;
    };
    // The tabs are found by a search, and those before a position are dealt with on the way to it;
    // a tab in a value, a comment or verbatim content stays.
    qsizetype tab = text.indexOf(u'\t');
    const auto tabsBefore = [&](qsizetype position) {
        for (; tab >= 0 && tab < position; tab = text.indexOf(u'\t', tab + 1)) {
            if (roles[tab] == MarkupRole::Value || roles[tab] == MarkupRole::Comment || spacing.verbatim(tab))
                continue;
            const qsizetype end = runEnd(text, tab, [](QChar c) { return c == u'\t'; });
            copyUpTo(tab);
            if (spacing.blankShows(tab, end))
                result += u' ';
            copied = end;
            tab = end - 1;
        }
    };
    for (std::size_t k = 0; k < tags.size(); ++k) {
        const MarkupTag& tag = tags[k];
        tabsBefore(tag.start);
        // An indent goes where a blank does not show: after a line end, or before a block.
        if (const IndentRow* row = indentAt(text, tag.start);
            row && !spacing.verbatim(tag.start) && !spacing.blankShows(tag.start, tag.start)) {
            copyUpTo(tag.start);
            result += row->before;
        }
        // The tag's last character is its ">", or the text's last of a tag never closed.
        tabsBefore(tag.end - 1);
        if (tab == tag.end - 1)
            tab = text.indexOf(u'\t', tag.end);
        // A line end goes between two tags where a browser shows none.
        if (k + 1 < tags.size() && tags[k + 1].start == tag.end && !spacing.verbatimAt(tag.end)
            && !spacing.blankShows(tag.end, tag.end)) {
            copyUpTo(tag.end);
            result += LineEnd;
        }
    }
    tabsBefore(text.size());
    copyUpTo(text.size());
    return result;
}

} // namespace

const std::vector<IndentRow>& FormatIndents()
{
    static const std::vector<IndentRow> rows{
        {QLatin1StringView("<LI"), blanks(10)},
        {QLatin1StringView("<IMG"), blanks(2)},
        {QLatin1StringView("<TR"), blanks(8)},
        {QLatin1StringView("<TITLE"), QStringLiteral("<!-- **** Title Of Document **** --!>") + LineEnd + blanks(10)},
        {QLatin1StringView("</TR"), blanks(8)},
        {QLatin1StringView("<TD"), blanks(12)},
        {QLatin1StringView("<TABLE"), blanks(4)},
        {QLatin1StringView("</TABLE"), blanks(4)},
        {QLatin1StringView("<BODY"), blanks(4)},
    };
    return rows;
}

QString formattedHtml(const QString& text)
{
    // The names are put in upper case first; the page reads the same before and after.
    MarkupReading reading = readMarkup(text);
    const QString folded = foldTagCase(text, reading, true);
    return indentedHtml(folded, PageSpacing(folded, std::move(reading)));
}

QString withoutLineBreaks(const QString& text)
{
    const PageSpacing spacing(text);
    QString result;
    result.reserve(text.size());
    qsizetype copied = 0; // the text up to here is in the result
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isLineBreak(text.at(i)) || spacing.verbatim(i))
            continue;
        const qsizetype end = runEnd(text, i, isLineBreak);
        result += QStringView(text).mid(copied, i - copied);
        if (spacing.blankShows(i, end))
            result += u' ';
        copied = end;
        i = end - 1;
    }
    result += QStringView(text).mid(copied);
    return result;
}

} // namespace qhtml
