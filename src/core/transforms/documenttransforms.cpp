#include "core/transforms/documenttransforms.h"

#include "core/base/text/lineends.h"
#include "core/base/text/tagcase.h"

#include <algorithm>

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
    QString result;
    result.reserve(text.size() + text.size() / 4);
    // The text between the characters that change something is copied a stretch at a time.
    qsizetype copied = 0;
    const auto copyUpTo = [&](qsizetype end) {
        result += QStringView(text).mid(copied, end - copied);
        copied = end;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'<') {
            if (const IndentRow* row = indentAt(text, i)) {
                copyUpTo(i);
                result += row->before;
            }
        } else if (c == u'\t') {
            copyUpTo(i);
            copied = i + 1;
        } else if (c == u'>' && i + 1 < text.size() && text.at(i + 1) == u'<') {
            copyUpTo(i + 1);
            result += LineEnd;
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
    QString result(text.size(), Qt::Uninitialized);
    QChar* end = std::copy_if(text.cbegin(), text.cend(), result.data(),
                              [](QChar c) { return c != u'\r' && c != u'\n'; });
    result.truncate(end - result.constData());
    return result;
}

} // namespace qhtml
