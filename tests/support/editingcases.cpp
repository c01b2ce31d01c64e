/*
 * Holds the tables of cases for the edit, goto, search and replace commands, and the runner that
 * plays one case. A case gives the pane before and after as marked text, with "|" for the caret
 * and brackets around a selection. The small helpers build the parts that recur: goto cases,
 * search states, replace commands and the message with the count. The runner sets up the pane, the
 * search state and the input answers, runs the command as often as the case asks and compares the
 * pane and the messages.
 */
#include "editingcases.h"

#include "core/base/commands/activepane.h"
#include "core/documents/editcommands.h"
#include "core/documents/search.h"
#include "markedpane.h"
#include "qstringprinter.h"
#include "testeditor.h"

#include <gtest/gtest.h>

namespace qhtml::test {

namespace {

// The last line has no line end, which the goto cases rely on. The caret starts inside the first
// line, so a jump to the start can be told from no move at all.
const QString GotoText = QStringLiteral("a|b\r\ncd\r\nef");

// Goto Line answered with a text on GotoText.
EditingCase gotoCase(const std::string& name, const QString& answer, const QString& after,
                     const QStringList& messages = {})
{
    return {name, GotoLine, GotoText, after, {answer}, messages};
}

// One search of FindText "abc" from the state given.
SearchState searchFor(const QString& findText, SearchDirection direction, bool matchCase = false)
{
    SearchState search;
    search.FindText = findText;
    search.FindDirection = direction;
    search.MatchCase = matchCase;
    // Each case begins as a first search; when it runs its command several times, the later runs
    // go on from the state the earlier ones left.
    search.FirstFind = true;
    return search;
}

std::function<void(Editor&)> replacing(const QString& findText, const QString& replaceText)
{
    // Both texts are captured by value, since the command runs long after the function that built
    // the table has returned.
    return [findText, replaceText](Editor& editor) { ReplaceIn(editor, findText, replaceText); };
}

QString replacedMessage(int count)
{
    return ReplacedPrefix + QLatin1Char(' ') + QString::number(count) + ReplacedSuffix;
}

} // namespace

std::vector<EditingCase> editCommandCases()
{
    return {
        {"DeleteTakesTheCharacterAfterTheCaret", DeleteAtCaret, "a|bc", "a|c"},
        {"DeleteAtACarriageReturnTakesTheWholeLineEnd", DeleteAtCaret, "ab|\r\ncd", "ab|cd"},
        {"DeleteAtTheEndDoesNothing", DeleteAtCaret, "ab\r\ncd|", "ab\r\ncd|"},
        {"DeleteTakesTheSelection", DeleteAtCaret, "a[b\r\nc]d", "a|d"},
        {"SelectAllSelectsEveryLine", SelectAll, "a|b\r\ncd", "[ab\r\ncd]"},
        {"DeleteCurrentLineAfterTheFirstCharacterTakesTheFirstLine", DeleteCurrentLine, "a|b\r\ncd", "|cd"},
        {"DeleteCurrentLineAtTheStartTakesTheFirstLine", DeleteCurrentLine, "|ab\r\ncd", "|cd"},
        {"DeleteCurrentLineAtALineEndTakesThatLine", DeleteCurrentLine, "ab|\r\ncd", "|cd"},
        {"DeleteCurrentLineTakesAMiddleLine", DeleteCurrentLine, "ab\r\nc|d\r\nef", "ab\r\n|ef"},
        {"DeleteCurrentLineTakesAnEmptyLine", DeleteCurrentLine, "ab\r\n|\r\ncd", "ab\r\n|cd"},
        {"DeleteCurrentLineOnAnUnendedLastLineKeepsTheLineEndBeforeIt", DeleteCurrentLine, "ab\r\nc|d", "ab\r\n|"},
        gotoCase("GotoLineOnePutsTheCaretAtTheStart", "1", "|ab\r\ncd\r\nef"),
        gotoCase("GotoLineTwoPutsTheCaretAfterTheFirstLineEnd", "2", "ab\r\n|cd\r\nef"),
        gotoCase("GotoALineWithoutALineEndOfItsOwnFindsNoSuchLine", "3", GotoText, {NoSuchLineMessage}),
        gotoCase("GotoLineZeroPutsTheCaretAtTheStart", "0", "|ab\r\ncd\r\nef"),
        gotoCase("GotoATextThatIsNoNumberPutsTheCaretAtTheStart", "top", "|ab\r\ncd\r\nef"),
        gotoCase("GotoANegativeLinePutsTheCaretAtTheStart", "-4", "|ab\r\ncd\r\nef"),
        gotoCase("GotoAFractionTakesTheNearestLine", "1.6", "ab\r\n|cd\r\nef"),
        gotoCase("GotoAHalfTakesTheEvenLine", "2.5", "ab\r\n|cd\r\nef"),
        gotoCase("GotoANumberWithTextAfterItTakesTheNumber", "2nd", "ab\r\n|cd\r\nef"),
        gotoCase("GotoAboveTheHighestLineSaysSo", "100000", GotoText, {LineNumberTooHighMessage}),
        gotoCase("GotoTheHighestLineThatIsNotThereFindsNoSuchLine", "99999", GotoText, {NoSuchLineMessage}),
        gotoCase("GotoCancelledChangesNothing", "", GotoText),
    };
}

std::vector<EditingCase> searchCases()
{
    const QString twice = QStringLiteral("|abc abc");
    const SearchState down = searchFor("abc", SearchDirection::Down);
    const QString cannotFind = CannotFindPrefix + QStringLiteral("\"abc\"");
    // The last number in a row is how often the command runs. On "|abc abc" the first run selects
    // offset 0, the second offset 4, and the third finds nothing: it does not wrap round to the
    // top but shows one message and keeps the selection. A search up from the end meets the same
    // two in the opposite order, and a search of the whole document ignores where the caret is.
    return {
        {"SearchSelectsTheFirstOccurrence", Search, twice, "[abc] abc", {}, {}, down},
        {"SearchingTwiceSelectsTheSecondOccurrence", Search, twice, "abc [abc]", {}, {}, down, 2},
        {"SearchingPastTheLastSaysSoAndKeepsTheSelection", Search, twice, "abc [abc]", {}, {cannotFind}, down, 3},
        {"SearchWithoutMatchCaseFindsOtherLetterCase", Search, "|xx ABC", "xx [ABC]", {}, {}, down},
        {"SearchWithMatchCaseSkipsOtherLetterCase", Search, "|ABC abc", "ABC [abc]", {}, {},
         searchFor("abc", SearchDirection::Down, true)},
        {"SearchDownStartsAtTheCaret", Search, "abc a|bc abc", "abc abc [abc]", {}, {}, down},
        {"SearchOfTheWholeDocumentStartsAtTheTop", Search, "abc a|bc", "[abc] abc", {}, {},
         searchFor("abc", SearchDirection::AllDocument)},
        {"SearchUpFromTheEndFindsTheSecondOccurrenceFirst", Search, "abc abc|", "abc [abc]", {}, {},
         searchFor("abc", SearchDirection::Up)},
        {"SearchingUpTwiceFindsTheFirstOccurrence", Search, "abc abc|", "[abc] abc", {}, {},
         searchFor("abc", SearchDirection::Up), 2},
        {"SearchForMissingTextSaysSo", Search, "|xyz", "|xyz", {}, {cannotFind}, down},
        {"SearchFindsTextAcrossALineEnd", Search, "|ab\r\ncd", "a[b\r\nc]d", {}, {},
         searchFor("b\r\nc", SearchDirection::Down)},
    };
}

std::vector<EditingCase> replaceCases()
{
    // The find text stays empty here because ReplaceIn gets it as an argument; the direction and
    // the match of case still come from this state.
    const SearchState all = searchFor(QString(), SearchDirection::AllDocument);
    // After each replacement the search skips one character beyond the new text. In "aaa" with "a"
    // to "b", the first is replaced, the second skipped and the third replaced: "bab", with a
    // count of 2. The caret ends behind the last replacement made, which for a search up is the
    // one nearest the top. Text on the other side of the caret is left alone, as the last "x" in
    // the case that goes up shows. A "\n" put in arrives in the pane as "\r\n".
    return {
        {"ReplaceAllGoesOnOneCharacterAfterWhatItPutIn", replacing("a", "b"), "aa|a", "bab|", {}, {replacedMessage(2)}, all},
        {"ReplaceAllWithNothingDeletesTheOccurrences", replacing("-", ""), "|a-b-c", "ab|c", {}, {replacedMessage(2)}, all},
        {"ReplaceAllThatFindsNothingSaysSo", replacing("x", "y"), "a|bc", "a|bc", {}, {TextNotFoundMessage}, all},
        {"ReplaceAllNeverSearchesWhatItPutIn", replacing("a", "aa"), "|a a", "aa aa|", {}, {replacedMessage(2)}, all},
        {"ReplaceAllDownStartsAtTheCaret", replacing("x", "y"), "x x| x x", "x x y y|", {}, {replacedMessage(2)},
         searchFor(QString(), SearchDirection::Down)},
        {"ReplaceAllUpGoesToTheTop", replacing("x", "yy"), "x x x |x", "yy| yy yy x", {}, {replacedMessage(3)},
         searchFor(QString(), SearchDirection::Up)},
        {"ReplaceAllUpNeverSearchesWhatItPutIn", replacing("a", "aa"), "a a |", "aa| aa ", {}, {replacedMessage(2)},
         searchFor(QString(), SearchDirection::Up)},
        {"ReplaceAllWithMatchCaseSkipsOtherLetterCase", replacing("ab", "x"), "|Ab ab", "Ab x|", {}, {replacedMessage(1)},
         searchFor(QString(), SearchDirection::AllDocument, true)},
        {"ReplaceAllCanPutInALineEnd", replacing(",", "\n"), "|a,b", "a\r\n|b", {}, {replacedMessage(1)}, all},
    };
}

void runEditingCase(TestEditor& t, const EditingCase& c)
{
    t.openMarked(c.before);
    t.state.search = c.search;
    // Set for every case, whatever its own state says: -1 is no position in a text, so no earlier
    // find can influence the first run.
    t.state.search.LastFindPos = -1;
    // Queued before the command runs, because it asks for its input while running.
    for (const QString& input : c.inputs)
        t.ui.answerInput(input);
    // Nothing is reset between the runs, so each one starts from the selection and search state
    // the one before it left.
    for (int time = 0; time < c.times; ++time)
        c.command(t.editor);
    EXPECT_EQ(marked(*ActivePane(t.editor)), c.after);
    // Compares the messages of all runs together; an empty list means that none may appear.
    EXPECT_EQ(t.ui.messageTexts(), c.messages);
}

} // namespace qhtml::test
