/*
 * Runs the compatibility checker on a page and, when HTML5 is chosen, merges tidy's findings into
 * the same list by line.
 */
#include "core/analysis/pagecheck.h"

#include "core/analysis/html5check.h"

#include <algorithm>
#include <iterator>

namespace qhtml {

PageCheck checkPage(const QString& text, const CheckChoices& choices)
{
    PageCheck check{htmlFindings(text, choices.targets), false, QString()};
    if (!choices.html5)
        return check;
    Html5Check html5 = html5Findings(text);
    // Stays false both for a page tidy finds clean and for one it could not look at; the trouble
    // text tells the two apart.
    check.html5Found = !html5.findings.empty();
    check.trouble = html5.trouble;
    std::vector<CheckFinding> merged;
    merged.reserve(check.findings.size() + html5.findings.size());
    std::merge(std::make_move_iterator(check.findings.begin()), std::make_move_iterator(check.findings.end()),
               std::make_move_iterator(html5.findings.begin()), std::make_move_iterator(html5.findings.end()),
               std::back_inserter(merged), [](const CheckFinding& a, const CheckFinding& b) { return a.line < b.line; });
    check.findings = std::move(merged);
    return check;
}

} // namespace qhtml
