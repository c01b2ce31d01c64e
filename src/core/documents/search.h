#pragma once

#include "core/base/program/programstate.h"

#include <QString>

#include <vector>

namespace qhtml {

struct Editor;

inline const QString CannotFindPrefix = QStringLiteral("Cannot find ");
inline const QString ReplacedPrefix = QStringLiteral("Replaced ");
inline const QString ReplacedSuffix = QStringLiteral(" times....");
inline const QString TextNotFoundMessage = QStringLiteral("Text not found!");

// Where a search of the pane starts (0-based): just after the previous find while the caret has
// not moved since, else at the caret; right after a dialog was opened at the caret, or at the top
// of the text when the whole document is searched.
int searchStart(const SearchState& search, int selStart);

// The position of the occurrence a search from start finds, or -1. Down and All Document take the
// first beginning at start or later; Up the nearest beginning at start - 2 or earlier. Without
// MatchCase letter case does not count.
int findOccurrence(const QString& text, const QString& findText, int start, SearchDirection direction,
                   bool matchCase);

// A text after Replace All: how many occurrences were replaced and where the caret stands (just
// after the text put in last).
struct ReplacedText
{
    QString text;
    int count = 0;
    int caret = 0;
};

// Replaces occurrence after occurrence as a search from start finds them. Each next search goes on
// from the text put in: downwards one character after it, upwards before the replaced occurrence,
// so the text put in is never searched again. occurrences, when given, takes where each replaced
// occurrence began in the text before, in order.
ReplacedText replaceOccurrences(const QString& text, const QString& findText, const QString& replaceText,
                                int start, SearchDirection direction, bool matchCase,
                                std::vector<int>* occurrences = nullptr);

// Whether a find text can be searched for: always, unless it is meant as a regular expression
// and is none, which a message then says.
bool SearchPatternUsable(Editor& editor, const QString& findText);

// One search of the active pane for FindText (a regular expression with RegularExpression):
// selects what it finds or says it cannot find it; a pattern that is not a regular expression says
// why and finds nothing.
void Search(Editor& editor);

// Replace All in the active pane, with the search state's direction, case and kind of search: the
// new text goes into the pane at once and the count is reported. A result beyond the text space,
// or a pattern that is not a regular expression (which says why), changes nothing. The pane's
// text before is kept for Undo, so one Undo takes it all back.
void ReplaceIn(Editor& editor, const QString& findText, const QString& replaceText);

} // namespace qhtml
