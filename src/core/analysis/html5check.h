#pragma once

#include "core/analysis/htmlchecker.h"

#include <QString>

#include <vector>

namespace qhtml {

// The HTML Checker's seventh target, beside the six browsers and standards of the compatibility
// table: the page as HTML5, read by libtidy.
inline const QString Html5TargetCaption = QStringLiteral("HTML5");
// What each of tidy's findings starts with, in the report and in the batch mode.
inline const QString Html5FindingPrefix = QStringLiteral("HTML5: ");

// What tidy says of a page: its warnings and errors (with its own texts and line numbers, in the
// order of the lines), or why it could not look (libtidy is not installed).
struct Html5Check
{
    std::vector<CheckFinding> findings;
    QString trouble;
};

// The page as tidy reads it as HTML5, with tidy's own settings, as `tidy -q -e` reports it: its
// information lines and summary are left out, and so is everything after the error that reaches
// tidy's limit of errors shown (show-errors, 6). A page tidy finds clean gives nothing.
Html5Check html5Findings(const QString& text);

} // namespace qhtml
