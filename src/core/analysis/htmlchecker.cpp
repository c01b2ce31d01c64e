#include "core/analysis/htmlchecker.h"

#include "core/base/text/markup.h"
#include "core/base/text/signposition.h"
#include "core/base/text/tagcase.h"

#include <QStringBuilder>
#include <QStringView>

#include <array>
#include <cstdint>

namespace qhtml {

namespace {

constexpr char16_t Supported = u'1';

QString lineLabel(qsizetype line)
{
    return QStringLiteral("Line (") % withSignPosition(line) % u')';
}

// The texts of the warnings of a page, each made once: a page can warn of the same few tags
// thousands of times, and its findings then share their texts.
class UnsupportedTexts
{
public:
    const QString& text(std::size_t row, QLatin1StringView opening, int target)
    {
        const bool closing = opening.size() > 1;
        QString& text = m_texts[(row * 2 + closing) * CheckTargetCount + std::size_t(target)];
        if (text.isNull())
            text = opening % CompatibilityTable[row].tag % QStringLiteral("> Not supported by ")
                   % QLatin1StringView(CheckTargets[target].reportName);
        return text;
    }

private:
    std::array<QString, CompatibilityTable.size() * 2 * CheckTargetCount> m_texts;
};

// The first letters of the compatibility table's tags, one bit for each of A to Z.
constexpr std::uint32_t CompatibilityFirstLetters = [] {
    std::uint32_t letters = 0;
    for (const TagSupport& row : CompatibilityTable)
        letters |= 1u << (row.tag.at(0).toLatin1() - 'A');
    return letters;
}();

// Whether the table may hold the name: most tags of a page start with a letter none of it does.
bool mayBeInCompatibilityTable(QStringView name)
{
    const char16_t first = name.isEmpty() ? 0 : foldAscii(name.front(), true).unicode();
    return first >= u'A' && first <= u'Z' && (CompatibilityFirstLetters >> (first - u'A') & 1u) != 0;
}

// Adds a warning for each ticked target that does not support the tag.
void warnUnsupported(QStringView tag, const TickedTargets& ticked, qsizetype line, UnsupportedTexts& texts,
                     std::vector<CheckFinding>& findings)
{
    // The name runs from the "<" or "</" to a blank or the tag's ">" (a tag is at least "<>").
    const QLatin1StringView opening(tag.at(1) == u'/' ? "</" : "<");
    const QStringView rest = tag.sliced(opening.size());
    qsizetype nameEnd = 0;
    while (nameEnd < rest.size() && rest[nameEnd] != u' ' && rest[nameEnd] != u'>')
        ++nameEnd;
    const QStringView name = rest.first(nameEnd);
    if (!mayBeInCompatibilityTable(name))
        return;
    for (std::size_t index = 0; index < CompatibilityTable.size(); ++index) {
        const TagSupport& row = CompatibilityTable[index];
        if (name.size() != row.tag.size() || !startsWithUpperCase(name, row.tag))
            continue;
        for (int target = 0; target < CheckTargetCount; ++target) {
            if (!ticked[target] || row.flags[target] == Supported)
                continue;
            findings.push_back({FindingKind::Warning, line, texts.text(index, opening, target)});
        }
    }
}

bool isQuote(QChar c)
{
    return c == u'"' || c == u'\'';
}

// Whether a quote at close (-1: none) ends a value: a value is followed by a blank, "/", the
// tag's ">" or the "?>" that ends an XML declaration (or by a "<" when the tag's ">" is missing,
// which is an error of its own). Anything else means the quote that opened the value was never
// closed, and this one opens the next value along.
bool closesValue(const QString& text, qsizetype close)
{
    if (close < 0)
        return false;
    const QStringView after = QStringView(text).sliced(close + 1);
    return after.isEmpty() || after.front() == u'>' || after.front() == u'/' || after.front() == u'<'
           || isHtmlBlank(after.front()) || after.startsWith(u"?>");
}

QString openQuoteText(QChar quote)
{
    return QStringLiteral("Quote `") % quote % QStringLiteral("` left open (No Closed End of Value)");
}

// The line ends (carriage return and line feed) in text. The stretches between tags are mostly
// short: a plain count, which the compiler widens, costs less there than a search.
qsizetype lineEndsIn(QStringView text)
{
    const char16_t* units = text.utf16();
    qsizetype ends = 0;
    for (qsizetype i = 1; i < text.size(); ++i)
        ends += (units[i - 1] == u'\r') & (units[i] == u'\n');
    return ends;
}

// The first "<", ">" or "=" at or after from, or the end of the text.
qsizetype nextInTag(QStringView text, qsizetype from)
{
    while (from < text.size() && text[from] != u'<' && text[from] != u'>' && text[from] != u'=')
        ++from;
    return from;
}

// The elements whose content is program code, not markup.
constexpr QLatin1StringView CodeElements[] = {QLatin1StringView("SCRIPT"), QLatin1StringView("STYLE")};

// After a tag that ends just before from: where the content of the SCRIPT or STYLE element it
// starts ends (at its end tag, or at the end of the text); from itself after any other tag.
qsizetype codeContentEnd(const QString& text, QStringView tag, qsizetype from)
{
    for (const QLatin1StringView name : CodeElements) {
        const QChar after = tag.size() > name.size() + 1 ? tag.at(name.size() + 1) : QChar();
        if (!startsWithUpperCase(tag.sliced(1), name) || !(after == u'>' || after == u'/' || isHtmlBlank(after)))
            continue;
        const qsizetype end = text.indexOf(QStringLiteral("</") + name, from, Qt::CaseInsensitive);
        return end < 0 ? text.size() : end;
    }
    return from;
}

QString reportLine(const CheckFinding& finding)
{
    if (finding.kind == FindingKind::Error)
        return QStringLiteral("X Error ! - ") % finding.text % QStringLiteral(" in ") % lineLabel(finding.line);
    return QStringLiteral("* Warning ! - ") % lineLabel(finding.line) % u' ' % finding.text;
}

} // namespace

std::vector<CheckFinding> htmlFindings(const QString& text, const TickedTargets& ticked)
{
    std::vector<CheckFinding> findings;
    UnsupportedTexts unsupported;
    qsizetype line = 1;
    qsizetype tagStart = -1; // the "<" of the open tag; -1 while none is open
    qsizetype tagLine = 1;
    bool valueMayStart = false; // an "=" stands before, with nothing but blanks after it
    for (qsizetype p = 0; p < text.size(); ++p) {
        if (tagStart < 0) {
            // Outside the tags only the next "<" matters, and the lines on the way to it.
            const qsizetype next = text.indexOf(u'<', p);
            line += lineEndsIn(QStringView(text).sliced(p, (next < 0 ? text.size() : next) - p));
            if (next < 0)
                break;
            p = next;
        } else if (!valueMayStart) {
            // Inside a tag, with no value about to start, only a "<", ">" or "=" matters.
            const qsizetype next = nextInTag(text, p);
            line += lineEndsIn(QStringView(text).sliced(p, next - p));
            if (next == text.size())
                break;
            p = next;
        }
        const QChar character = text.at(p);
        if (character == u'\r' && p + 1 < text.size() && text.at(p + 1) == u'\n')
            ++line;
        if (tagStart >= 0 && valueMayStart && isQuote(character)) {
            // A quoted value is passed over whole, whatever stands in it.
            const qsizetype close = text.indexOf(character, p + 1);
            if (!closesValue(text, close)) {
                findings.push_back({FindingKind::Error, tagLine, openQuoteText(character)});
                // The value is taken to end where the tag does; with no ">" left, so does the check.
                const qsizetype tagEnd = text.indexOf(u'>', p + 1);
                if (tagEnd < 0)
                    break;
                line += lineEndsIn(QStringView(text).sliced(p, tagEnd - p));
                p = tagEnd - 1;
            } else {
                line += lineEndsIn(QStringView(text).sliced(p, close - p));
                p = close;
            }
            valueMayStart = false;
            continue;
        }
        if (character == u'=' && tagStart >= 0)
            valueMayStart = true;
        else if (!isHtmlBlank(character))
            valueMayStart = false;
        if (character == u'<') {
            if (tagStart < 0) {
                tagStart = p;
                tagLine = line;
                continue;
            }
            findings.push_back({FindingKind::Error, line, QStringLiteral("Repeat of `<` (No Closed End of HTML)")});
        } else if (character == u'>' && tagStart >= 0) {
            const QStringView tag = QStringView(text).sliced(tagStart, p - tagStart + 1);
            warnUnsupported(tag, ticked, line, unsupported, findings);
            tagStart = -1;
            // The content of a script or style sheet is passed over up to its end tag.
            const qsizetype contentEnd = codeContentEnd(text, tag, p + 1);
            line += lineEndsIn(QStringView(text).sliced(p + 1, contentEnd - p - 1));
            p = contentEnd - 1;
        }
    }
    return findings;
}

QStringList checkReport(const std::vector<CheckFinding>& findings)
{
    QStringList report{QStringLiteral("-- Checking Documents HTML"), QStringLiteral(" ")};
    qsizetype warnings = 0;
    qsizetype errors = 0;
    for (const CheckFinding& finding : findings) {
        report << reportLine(finding);
        ++(finding.kind == FindingKind::Error ? errors : warnings);
    }
    report << QStringLiteral(" ") << QStringLiteral("-- Finished Checking")
           << withSignPosition(warnings) + QStringLiteral(" Warning(s)")
           << withSignPosition(errors) + QStringLiteral(" Error(s)");
    return report;
}

QStringList checkHtml(const QString& text, const TickedTargets& ticked)
{
    return checkReport(htmlFindings(text, ticked));
}

} // namespace qhtml
