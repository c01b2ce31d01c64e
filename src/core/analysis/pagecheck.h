#pragma once

#include "core/analysis/htmlchecker.h"

#include <QString>

#include <vector>

namespace qhtml {

// What a check of a page looks for: the ticked targets of the compatibility table, and whether
// tidy reads it as HTML5 besides.
struct CheckChoices
{
    TickedTargets targets = AllTargetsTicked;
    bool html5 = false;

    bool operator==(const CheckChoices&) const = default;
};

// The findings of a check in the order of the page's lines (on one line the compatibility
// table's first); whether tidy found anything; and why tidy could not look, when it could not.
struct PageCheck
{
    std::vector<CheckFinding> findings;
    bool html5Found = false;
    QString trouble;
};

PageCheck checkPage(const QString& text, const CheckChoices& choices);

} // namespace qhtml
