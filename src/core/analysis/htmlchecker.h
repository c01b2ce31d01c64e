#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace qhtml {

inline const QString HtmlCheckerCaption = QStringLiteral("HTML Checker");
inline const QString HtmlCheckerTargetsLabel = QStringLiteral("Check for compatability with : -");

// The browsers and standards a page is checked against, in the order of the support flags below:
// each one's check box caption and the name the report gives it.
struct CheckTarget
{
    const char* caption;
    const char* reportName;
};
inline constexpr int CheckTargetCount = 6;
inline constexpr std::array<CheckTarget, CheckTargetCount> CheckTargets{{
    {"&HTML 2.0", "HTML 2.0"},
    {"&Netscape 1.1", "Netscape 1.1"},
    {"Netscape &2.0", "Netscape 2.0"},
    {"&Internet Explorer 2.0", "Internet Explorer 2.0"},
    {"Microsoft 3+", "Internet Explorer 3.0"},
    {"Netscape 3+", "Netscape 3"},
}};

// Which targets are ticked, in target order.
using TickedTargets = std::array<bool, CheckTargetCount>;
inline constexpr TickedTargets AllTargetsTicked{true, true, true, true, true, true};

// A newer tag and the targets that support it: one digit per target, '1' supported, '0' not.
struct TagSupport
{
    QLatin1StringView tag;
    const char* flags;
};
inline constexpr std::array<TagSupport, 12> CompatibilityTable{{
    {QLatin1StringView("BANNER"), "000111"},
    {QLatin1StringView("MARQUEE"), "000110"},
    {QLatin1StringView("THEAD"), "000010"},
    {QLatin1StringView("TBODY"), "000010"},
    {QLatin1StringView("TFOOT"), "000010"},
    {QLatin1StringView("COL"), "000010"},
    {QLatin1StringView("COLGROUP"), "000010"},
    {QLatin1StringView("BGSOUND"), "000110"},
    {QLatin1StringView("TABLE"), "001011"},
    {QLatin1StringView("TD"), "001011"},
    {QLatin1StringView("TR"), "001011"},
    {QLatin1StringView("FRAME"), "000011"},
}};

// One thing the checker found: an error or a warning, the line it stands on (from 1) and what it
// is ("Repeat of `<` (No Closed End of HTML)", "Quote `\"` left open (No Closed End of Value)",
// "<MARQUEE> Not supported by HTML 2.0").
enum class FindingKind { Error, Warning };
struct CheckFinding
{
    FindingKind kind;
    qsizetype line;
    QString text;

    bool operator==(const CheckFinding&) const = default;
};

// What the checker finds on a page, in the order of the page: an error for each "<" met while a
// tag is still open, outside its quoted values (the content of SCRIPT and STYLE elements is code,
// and passed over); an error, on the tag's line, for each quoted value
// of a tag whose quote is left open (no closing quote, or one followed by neither a blank, "/",
// ">", "?>" nor "<": it opens the next value along); a warning for each tag of the compatibility table that a
// ticked target does not support. Tag case does not matter. Line numbers go on past any size.
std::vector<CheckFinding> htmlFindings(const QString& text, const TickedTargets& ticked);

// The checker's report of findings, line by line, between its heading and the two counts. Counts
// and line numbers go on past any size.
QStringList checkReport(const std::vector<CheckFinding>& findings);

// The checker's report on a page, line by line: the findings above and the two counts.
QStringList checkHtml(const QString& text, const TickedTargets& ticked);

} // namespace qhtml
