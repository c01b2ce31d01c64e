/*
 * Finds and replaces text in the active pane, either as plain text or as a regular expression.
 * Search and ReplaceIn both take their start from searchStart, then go to the plain functions here
 * or to those of regexsearch, as the search state says. That state links one search to the next:
 * FirstFind marks a fresh start, and LastFindPos tells whether the caret has moved since. A
 * pattern that is none ends either command before the pane or these two marks are touched.
 */
#include "core/documents/search.h"

#include "core/base/commands/activepane.h"
#include "core/base/commands/snapshot.h"
#include "core/base/ports/editor.h"
#include "core/base/ports/editpane.h"
#include "core/base/ports/ui.h"
#include "core/base/program/programstate.h"
#include "core/base/text/lineends.h"
#include "core/base/text/numbertext.h"
#include "core/colouring/colourview.h"
#include "core/documents/documentcontroller.h"
#include "core/documents/regexsearch.h"

#include <algorithm>
#include <vector>

namespace qhtml {

// After a find at 10 with the caret still there, the next search starts at 11. Downwards that
// passes over the same occurrence; upwards, where a search takes start - 2 or earlier, it allows 9
// at most, so the find at 10 is not met again.
int searchStart(const SearchState& search, int selStart)
{
    if (search.FirstFind)
        return search.FindDirection == SearchDirection::AllDocument ? 0 : selStart;
    return selStart == search.LastFindPos ? selStart + 1 : selStart;
}

int findOccurrence(const QString& text, const QString& findText, int start, SearchDirection direction,
                   bool matchCase)
{
    // Qt finds an empty text at every position, so it is turned away here and counts as not found.
    if (findText.isEmpty())
        return -1;
    const Qt::CaseSensitivity sensitivity = matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // The guard is needed because lastIndexOf counts a negative position from the end: a start of
    // 1 would give -1 and search the whole text from its last character.
    if (direction == SearchDirection::Up)
        return start >= 2 ? int(text.lastIndexOf(findText, start - 2, sensitivity)) : -1;
    return int(text.indexOf(findText, start, sensitivity));
}

ReplacedText replaceOccurrences(const QString& text, const QString& findText, const QString& replaceText,
                                int start, SearchDirection direction, bool matchCase, std::vector<int>* occurrences)
{
    const int findLength = int(findText.size());
    // The occurrences in the order the searches find them, as positions of the text before.
    // Downwards the next search starts one past the caret after the text put in; upwards it takes
    // only an occurrence that ends before the one replaced.
    std::vector<int> found;
    for (int at = findOccurrence(text, findText, start, direction, matchCase); at >= 0;) {
        found.push_back(at);
        // For an occurrence at 10 of length 3, downwards the next start is 14. Upwards it is 9,
        // from which findOccurrence takes 7 at most, and an occurrence there ends at 10, just
        // where the replaced one begins. Both steps move on, so the loop comes to an end.
        const int next = direction == SearchDirection::Up ? at - findLength + 2 : at + findLength + 1;
        at = findOccurrence(text, findText, next, direction, matchCase);
    }
    ReplacedText result;
    result.count = int(found.size());
    // With nothing found, occurrences is left as the caller passed it.
    if (found.empty()) {
        result.text = text;
        return result;
    }
    // Must be read before the sort. An upward search finds the positions from high to low, so its
    // last one is the smallest and would no longer stand at the back.
    const int last = found.back();
    // The copying below goes through the text once from left to right and needs rising positions.
    std::sort(found.begin(), found.end());
    if (occurrences)
        *occurrences = found;
    result.text.reserve(text.size() + qsizetype(found.size()) * (replaceText.size() - findLength));
    int copied = 0;
    // Replacing "-" in "a-b-c" from 0 finds 1 and 3: "a" is copied, then the replacement, then
    // "b", the replacement again, and "c" after the loop. copied is always a position in the old
    // text, while the caret is one in the new text.
    for (int at : found) {
        result.text += QStringView(text).mid(copied, at - copied);
        result.text += replaceText;
        copied = at + findLength;
        if (at == last)
            result.caret = int(result.text.size());
    }
    result.text += QStringView(text).mid(copied);
    return result;
}

namespace {

// The regular expression FindText is, or nothing after saying why it is none.
std::optional<QRegularExpression> validExpression(Editor& editor, const QString& pattern)
{
    QRegularExpression expression = searchExpression(pattern, editor.state.search.MatchCase);
    // The reason is shown here, so a caller that gets nothing back must not report a second time.
    if (const QString problem = patternProblem(expression); !problem.isEmpty()) {
        editor.ui.message(problem, MessageIcon::Exclamation);
        return std::nullopt;
    }
    return expression;
}

// What one search of the pane from start finds for FindText, or nothing when FindText is a pattern
// that says why it cannot be searched for.
std::optional<TextMatch> searchPane(Editor& editor, const QString& text, int start)
{
    // There are two ways to fail: nothing at all when the pattern was refused and the message
    // already shown, and a TextMatch with start -1 when the search ran and found no match.
    const SearchState& search = editor.state.search;
    if (!search.RegularExpression) {
        const int found = findOccurrence(text, search.FindText, start, search.FindDirection, search.MatchCase);
        return TextMatch{found, found >= 0 ? int(search.FindText.size()) : 0};
    }
    const std::optional<QRegularExpression> expression = validExpression(editor, search.FindText);
    if (!expression)
        return std::nullopt;
    return findMatch(text, *expression, start, search.FindDirection);
}

} // namespace

bool SearchPatternUsable(Editor& editor, const QString& findText)
{
    // Plain text passes unchecked, even when empty.
    return !editor.state.search.RegularExpression || validExpression(editor, findText);
}

void Search(Editor& editor)
{
    EditPane* pane = ActivePane(editor);
    if (!pane)
        return;
    SearchState& search = editor.state.search;
    const std::optional<TextMatch> found = searchPane(editor, pane->text(), searchStart(search, pane->selStart()));
    if (!found)
        return;
    if (found->found()) {
        pane->setFocus();
        pane->setSelStart(found->start);
        pane->setSelLength(found->length);
    } else {
        editor.ui.message(CannotFindPrefix + u'"' + search.FindText + u'"');
    }
    // Noted after a failed search too: if the caret stays where it is, the next search starts one
    // character further on. The position is read back from the pane, as searchStart compares it
    // with what the pane reports.
    search.LastFindPos = pane->selStart();
    search.FirstFind = false;
}

void ReplaceIn(Editor& editor, const QString& findText, const QString& replaceText)
{
    EditPane* pane = ActivePane(editor);
    if (!pane)
        return;
    SearchState& search = editor.state.search;
    // Stored even if nothing gets replaced, so a later Find Next looks for this text.
    search.FindText = findText;
    const int start = searchStart(search, pane->selStart());
    ReplacedText replaced;
    std::vector<int> occurrences;
    if (search.RegularExpression) {
        const std::optional<QRegularExpression> expression = validExpression(editor, findText);
        if (!expression)
            return;
        // replaceText goes in without withCrLf, because replaceMatches works on single line feeds
        // and converts the whole result itself.
        replaced = replaceMatches(pane->text(), *expression, replaceText, start, search.FindDirection);
    } else {
        // The replacement as the pane holds it, so that the caret lands where the pane would put it.
        replaced = replaceOccurrences(pane->text(), findText, withCrLf(replaceText), start, search.FindDirection,
                                      search.MatchCase, &occurrences);
    }
    if (replaced.count == 0) {
        editor.ui.message(TextNotFoundMessage, MessageIcon::Question);
        return;
    }
    // Judged by the size of the finished text and before the snapshot, so a refused result leaves
    // both the pane and Undo alone.
    if (!LimitsInEffect(editor.state).holds(replaced.text.size())) {
        editor.ui.message(TextSpaceMessage);
        return;
    }
    // Has to come before either way of changing the pane, as it keeps the text Undo brings back.
    TakeSnapshot(editor);
    if (search.RegularExpression) {
        pane->setText(replaced.text);
    } else {
        // Each occurrence replaced in its place, as one change.
        std::vector<TextChange> changes;
        changes.reserve(occurrences.size());
        // The same conversion as the one given to replaceOccurrences; with another, the caret
        // worked out there would not fit the pane's text. The positions are those of the old text,
        // so all changes are handed over in one call.
        const QString replacement = withCrLf(replaceText);
        for (const int at : occurrences)
            changes.push_back({at, int(findText.size()), replacement});
        pane->replaceStretches(changes);
    }
    // Set after the text is in place, since the position counts in the new text.
    pane->setSelStart(replaced.caret);
    search.FirstFind = false;
    search.LastFindPos = pane->selStart();
    RefreshColouring(editor);
    editor.ui.message(ReplacedPrefix + signedNumberText(replaced.count) + ReplacedSuffix, MessageIcon::Information);
}

} // namespace qhtml
