#pragma once

#include "core/base/program/programstate.h"
#include "core/documents/search.h"

#include <QRegularExpression>
#include <QString>

namespace qhtml {

// The pattern of a regular-expression search (QRegularExpression, Perl's syntax): letter case
// counts only with MatchCase, "\w" and its kin know every script, "^" and "$" stand at every line's
// start and end and "\n" is a line end.
QRegularExpression searchExpression(const QString& pattern, bool matchCase);

// Why a pattern cannot be searched for, in the words of the message that says so; empty when it
// can.
QString patternProblem(const QRegularExpression& expression);

// A stretch of a pane's text a search found: its first position and its length (which may be 0).
struct TextMatch
{
    int start = -1;
    int length = 0;

    bool found() const { return start >= 0; }
    bool operator==(const TextMatch&) const = default;
};

// The match a search of the pane's text from start finds: Down and All Document the first that
// begins at start or later; Up the last of those a search from the top finds that begins at
// start - 2 or earlier (as the plain search takes the nearest occurrence there).
TextMatch findMatch(const QString& text, const QRegularExpression& expression, int start, SearchDirection direction);

// The replacement for one match: "\0" is the whole match, "\1" to "\9" its groups (empty when the
// pattern has no such group), "\n" a line end, "\t" a tab and "\\" a backslash; any other
// backslash stays as written.
QString expandedReplacement(const QString& replacement, const QRegularExpressionMatch& match);

// Replace All with a regular expression: every match a search from start finds, each after the
// one before it (Down and All Document to the end, Up those that begin at start - 2 or earlier),
// replaced at once; the caret stands after the text put in for the last match found, as a plain
// Replace All leaves it.
ReplacedText replaceMatches(const QString& text, const QRegularExpression& expression, const QString& replacement,
                               int start, SearchDirection direction);

} // namespace qhtml
