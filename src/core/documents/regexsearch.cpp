#include "core/documents/regexsearch.h"

#include "core/base/text/lineends.h"

#include <algorithm>
#include <vector>

namespace qhtml {

namespace {

// A pane's text with each CR LF as one line feed, which is what a pattern's "\n", "^" and "$"
// know, and the way between its positions and the pane's.
class LineFeedText
{
public:
    explicit LineFeedText(const QString& paneText)
    {
        m_text.reserve(paneText.size());
        for (qsizetype p = 0; p < paneText.size(); ++p) {
            if (paneText.at(p) == u'\r' && p + 1 < paneText.size() && paneText.at(p + 1) == u'\n') {
                m_breaks.push_back(int(m_text.size()));
                continue;
            }
            m_text += paneText.at(p);
        }
    }

    const QString& text() const { return m_text; }

    // The pane's position of a position here: one more for each line end before it.
    int toPane(int position) const { return position + breaksBefore(position); }

    // The position here of a pane's position; one between the two characters of a line end stands
    // at the line feed.
    int fromPane(int position) const
    {
        // The n-th line end stands at pane position m_breaks[n] + n.
        int low = 0;
        int high = int(m_breaks.size());
        while (low < high) {
            const int middle = (low + high) / 2;
            if (m_breaks[middle] + middle < position)
                low = middle + 1;
            else
                high = middle;
        }
        return position - low;
    }

private:
    int breaksBefore(int position) const
    {
        return int(std::lower_bound(m_breaks.begin(), m_breaks.end(), position) - m_breaks.begin());
    }

    QString m_text;
    std::vector<int> m_breaks; // the position of each line feed here
};

// The matches from start on, in the order a search from the top finds them, each after the one
// before: Down and All Document those that begin at start or later, Up those that begin at limit
// or earlier.
std::vector<QRegularExpressionMatch> matchesToReplace(const QString& text, const QRegularExpression& expression,
                                                      int start, SearchDirection direction, int limit)
{
    std::vector<QRegularExpressionMatch> matches;
    const bool up = direction == SearchDirection::Up;
    QRegularExpressionMatchIterator each = expression.globalMatch(text, up ? 0 : start);
    while (each.hasNext()) {
        QRegularExpressionMatch match = each.next();
        if (up && match.capturedStart() > limit)
            break;
        matches.push_back(std::move(match));
    }
    return matches;
}

TextMatch paneMatch(const LineFeedText& text, const QRegularExpressionMatch& match)
{
    const int start = text.toPane(int(match.capturedStart()));
    return {start, text.toPane(int(match.capturedEnd())) - start};
}

} // namespace

QRegularExpression searchExpression(const QString& pattern, bool matchCase)
{
    QRegularExpression::PatternOptions options =
        QRegularExpression::UseUnicodePropertiesOption | QRegularExpression::MultilineOption;
    if (!matchCase)
        options |= QRegularExpression::CaseInsensitiveOption;
    return QRegularExpression(pattern, options);
}

QString patternProblem(const QRegularExpression& expression)
{
    if (expression.isValid())
        return QString();
    return QStringLiteral("Not a regular expression: ") + expression.errorString() + QStringLiteral(" at character ")
           + QString::number(expression.patternErrorOffset() + 1) + u'.';
}

TextMatch findMatch(const QString& text, const QRegularExpression& expression, int start, SearchDirection direction)
{
    const LineFeedText lines(text);
    if (direction != SearchDirection::Up) {
        const QRegularExpressionMatch match = expression.match(lines.text(), lines.fromPane(start));
        return match.hasMatch() ? paneMatch(lines, match) : TextMatch();
    }
    if (start < 2)
        return TextMatch();
    const std::vector<QRegularExpressionMatch> matches =
        matchesToReplace(lines.text(), expression, 0, direction, lines.fromPane(start - 2));
    return matches.empty() ? TextMatch() : paneMatch(lines, matches.back());
}

QString expandedReplacement(const QString& replacement, const QRegularExpressionMatch& match)
{
    QString expanded;
    for (qsizetype p = 0; p < replacement.size(); ++p) {
        const QChar c = replacement.at(p);
        if (c != u'\\' || p + 1 == replacement.size()) {
            expanded += c;
            continue;
        }
        const QChar next = replacement.at(++p);
        if (next >= u'0' && next <= u'9')
            expanded += match.captured(next.unicode() - u'0');
        else if (next == u'n')
            expanded += u'\n';
        else if (next == u't')
            expanded += u'\t';
        else if (next == u'\\')
            expanded += u'\\';
        else
            expanded += QStringView(replacement).sliced(p - 1, 2);
    }
    return expanded;
}

ReplacedText replaceMatches(const QString& text, const QRegularExpression& expression, const QString& replacement,
                               int start, SearchDirection direction)
{
    const LineFeedText lines(text);
    const QString& lineText = lines.text();
    const bool up = direction == SearchDirection::Up;
    if (up && start < 2)
        return {text, 0, 0};
    const std::vector<QRegularExpressionMatch> matches =
        matchesToReplace(lineText, expression, up ? 0 : lines.fromPane(start), direction,
                         up ? lines.fromPane(start - 2) : 0);
    if (matches.empty())
        return {text, 0, 0};
    // Upwards the search meets the matches from the last to the first, so the first is met last.
    const QRegularExpressionMatch* last = up ? &matches.front() : &matches.back();
    QString result;
    qsizetype copied = 0;
    qsizetype caret = 0;
    for (const QRegularExpressionMatch& match : matches) {
        result += QStringView(lineText).sliced(copied, match.capturedStart() - copied);
        result += expandedReplacement(replacement, match);
        copied = match.capturedEnd();
        if (&match == last)
            caret = result.size();
    }
    result += QStringView(lineText).sliced(copied);
    const int paneCaret = int(caret + QStringView(result).first(caret).count(u'\n'));
    return {withCrLf(result), int(matches.size()), paneCaret};
}

} // namespace qhtml
