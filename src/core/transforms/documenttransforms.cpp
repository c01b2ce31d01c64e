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
        if (row.prefix.at(1) == second && rest.startsWith(row.prefix, Qt::CaseInsensitive))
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

} // namespace

const std::vector<IndentRow>& FormatIndents()
{
    static const std::vector<IndentRow> rows{
        {QStringLiteral("<LI"), blanks(10)},
        {QStringLiteral("<IMG"), blanks(2)},
        {QStringLiteral("<TR"), blanks(8)},
        {QStringLiteral("<TITLE"), QStringLiteral("<!-- **** Title Of Document **** --!>") + LineEnd + blanks(10)},
        {QStringLiteral("</TR"), blanks(8)},
        {QStringLiteral("<TD"), blanks(12)},
        {QStringLiteral("<TABLE"), blanks(4)},
        {QStringLiteral("</TABLE"), blanks(4)},
        {QStringLiteral("<BODY"), blanks(4)},
    };
    return rows;
}

QString indentedHtml(const QString& text)
{
    const PageSpacing spacing(text);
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
    std::size_t next = 0; // the first tag not yet passed
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (next < tags.size() && tags[next].start == i) {
            // An indent goes where a blank does not show: after a line end, or before a block.
            if (const IndentRow* row = indentAt(text, i); row && !spacing.verbatim(i) && !spacing.blankShows(i, i)) {
                copyUpTo(i);
                result += row->before;
            }
        } else if (next < tags.size() && tags[next].end == i + 1) {
            // A line end goes between two tags where a browser shows none.
            if (++next < tags.size() && tags[next].start == i + 1 && !spacing.verbatimAt(i + 1) && !spacing.blankShows(i + 1, i + 1)) {
                copyUpTo(i + 1);
                result += LineEnd;
            }
        } else if (text.at(i) == u'\t' && roles[i] != MarkupRole::Value && roles[i] != MarkupRole::Comment
                   && !spacing.verbatim(i)) {
            const qsizetype end = runEnd(text, i, [](QChar c) { return c == u'\t'; });
            copyUpTo(i);
            if (spacing.blankShows(i, end))
                result += u' ';
            copied = end;
            i = end - 1;
        }
    }
    copyUpTo(text.size());
    return result;
}

QString formattedHtml(const QString& text)
{
    return indentedHtml(foldTagCase(text, true));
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
