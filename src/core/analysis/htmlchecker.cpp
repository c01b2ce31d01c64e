#include "core/analysis/htmlchecker.h"

#include "core/analysis/uppercopy.h"
#include "core/base/text/signposition.h"

#include <QStringBuilder>
#include <QStringView>

namespace qhtml {

namespace {

constexpr char16_t Supported = u'1';

QString lineLabel(qsizetype line)
{
    return QStringLiteral("Line (") % withSignPosition(line) % u')';
}

// Whether a tag begins with opening and name, the name ended by ">" or a blank.
bool beginsWith(QStringView tag, QLatin1StringView opening, QLatin1StringView name)
{
    const qsizetype end = opening.size() + name.size();
    return tag.size() > end && tag.startsWith(opening) && startsWithUpperCase(tag.sliced(opening.size()), name)
           && (tag.at(end) == u'>' || tag.at(end) == u' ');
}

// Adds a warning for each ticked target that does not support the tag.
void warnUnsupported(QStringView tag, const TickedTargets& ticked, qsizetype line, std::vector<CheckFinding>& findings)
{
    for (const TagSupport& row : CompatibilityTable) {
        const QLatin1StringView name(row.tag);
        QLatin1StringView opening("</");
        if (!beginsWith(tag, opening, name)) {
            opening = QLatin1StringView("<");
            if (!beginsWith(tag, opening, name))
                continue;
        }
        for (int target = 0; target < CheckTargetCount; ++target) {
            if (!ticked[target] || row.flags[target] == Supported)
                continue;
            findings.push_back({FindingKind::Warning, line,
                                opening % name % QStringLiteral("> Not supported by ")
                                    % QLatin1StringView(CheckTargets[target].reportName)});
        }
    }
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
    qsizetype line = 1;
    qsizetype tagStart = -1; // the "<" of the open tag; -1 while none is open
    for (qsizetype p = 0; p < text.size(); ++p) {
        const QChar character = text.at(p);
        if (character == u'\r' && p + 1 < text.size() && text.at(p + 1) == u'\n')
            ++line;
        if (character == u'<') {
            if (tagStart < 0) {
                tagStart = p;
                continue;
            }
            findings.push_back({FindingKind::Error, line, QStringLiteral("Repeat of `<` (No Closed End of HTML)")});
        } else if (character == u'>' && tagStart >= 0) {
            warnUnsupported(QStringView(text).sliced(tagStart, p - tagStart + 1), ticked, line, findings);
            tagStart = -1;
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
