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
    for (const IndentRow& row : FormatIndents()) {
        if (rest.startsWith(row.prefix, Qt::CaseInsensitive))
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
    std::size_t next = 0; // the first tag not yet copied
    for (qsizetype i = 0; i < text.size();) {
        if (next < tags.size() && tags[next].start == i) {
            // An indent goes where a blank does not show: after a line end, or before a block.
            if (const IndentRow* row = indentAt(text, i); row && !spacing.verbatim(i) && !spacing.blankShows(i, i))
                result += row->before;
        }
        if (next < tags.size() && tags[next].end == i + 1) {
            ++next;
            result += text.at(i++);
            // A line end goes between two tags where a browser shows none.
            if (next < tags.size() && tags[next].start == i && !spacing.verbatimAt(i) && !spacing.blankShows(i, i))
                result += LineEnd;
            continue;
        }
        const MarkupRole role = roles[i];
        if (text.at(i) == u'\t' && role != MarkupRole::Value && role != MarkupRole::Comment && !spacing.verbatim(i)) {
            const qsizetype end = runEnd(text, i, [](QChar c) { return c == u'\t'; });
            if (spacing.blankShows(i, end))
                result += u' ';
            i = end;
            continue;
        }
        result += text.at(i++);
    }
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
    for (qsizetype i = 0; i < text.size();) {
        if (isLineBreak(text.at(i)) && !spacing.verbatim(i)) {
            const qsizetype end = runEnd(text, i, isLineBreak);
            if (spacing.blankShows(i, end))
                result += u' ';
            i = end;
            continue;
        }
        result += text.at(i++);
    }
    return result;
}

} // namespace qhtml
