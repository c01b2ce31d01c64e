/*
 * Checks searching and replacing with regular expressions at two levels. Two tables run the
 * matching functions on plain strings, with positions counted as the pane counts them, a line end
 * being two characters. The fixture then goes through the dialog commands on open documents, where
 * the option set once in the editor decides how the pattern is read, and checks selection,
 * messages and undo.
 */
#include "core/documents/regexsearch.h"
#include "core/documents/searchdialogs.h"
#include "core/documents/undo.h"
#include "markedpane.h"
#include "qstringprinter.h"
#include "testeditor.h"

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

struct FindCase
{
    const char* name;
    QString text;
    QString pattern;
    bool matchCase;
    int start;
    SearchDirection direction;
    // Position and length in the pane's text; an empty pair of braces means no match.
    TextMatch expected;
};

TEST(RegularExpressionSearch, EachSearchFindsItsMatchInPanePositions)
{
    // Searching up takes the last match that begins at least two before the start. In "x1 x22
    // x333" the matches begin at 0, 3 and 7: from 11 the limit is 9 and gives 7, from 8 the limit
    // is 6 and gives 3. A line feed in a pattern stands for the whole CR LF, so "e\ntw" in
    // "one\r\ntwo" begins at 2 and is 5 long, not 4.
    const std::vector<FindCase> cases{
        {"CaseDoesNotCountWithoutMatchCase", "Abc abc", "abc", false, 0, SearchDirection::Down, {0, 3}},
        {"MatchCaseCounts", "Abc abc", "abc", true, 0, SearchDirection::Down, {4, 3}},
        {"TheSearchStartsAtItsStart", "abc abc", "a.c", false, 1, SearchDirection::AllDocument, {4, 3}},
        {"ACaretStandsAtEveryLineStart", "one\r\ntwo", "^t\\w+", false, 0, SearchDirection::Down, {5, 3}},
        {"ADollarStandsBeforeTheLineEnd", "one\r\ntwo", "e$", false, 0, SearchDirection::Down, {2, 1}},
        {"ALineFeedIsTheWholeLineEnd", "one\r\ntwo", "e\\ntw", false, 0, SearchDirection::Down, {2, 5}},
        {"ADotTakesNoLineEnd", "a\r\nb", "a.b", false, 0, SearchDirection::Down, {}},
        {"WordLettersBeyondAscii", "Caf\u00e9 au lait", "\\w+", false, 0, SearchDirection::Down, {0, 4}},
        {"AMatchMayBeEmpty", "ab", "(?=b)", false, 0, SearchDirection::Down, {1, 0}},
        {"UpTakesTheLastMatchBeginningTwoBeforeTheStart", "x1 x22 x333", "x\\d+", false, 11, SearchDirection::Up, {7, 4}},
        {"UpLeavesAMatchJustBeforeTheStart", "x1 x22 x333", "x\\d+", false, 8, SearchDirection::Up, {3, 3}},
        {"UpFromTheTopFindsNothing", "x1", "x", false, 1, SearchDirection::Up, {}},
        {"UpCountsLineEndsAsTwo", "ab\r\nab\r\nab", "^a", false, 8, SearchDirection::Up, {4, 1}},
        {"NothingFound", "abc", "\\d", false, 0, SearchDirection::Down, {}},
    };
    for (const FindCase& c : cases)
        EXPECT_EQ(findMatch(c.text, searchExpression(c.pattern, c.matchCase), c.start, c.direction), c.expected) << c.name;
}

struct ReplaceCase
{
    const char* name;
    QString text;
    QString pattern;
    QString replacement;
    int start;
    SearchDirection direction;
    // The new text, the number of replacements, and the caret, which ends behind the last
    // replacement made; with no replacement it is 0.
    ReplacedText expected;
};

TEST(RegularExpressionSearch, ReplaceAllPutsInBackReferencesAndEscapes)
{
    // The caret counts in the new text: "a\r\nb c" becomes "a\r\nb\r\nc", and the second line end
    // put in stops at 6, before the "c". Going up, the last replacement is the topmost. In "one
    // two" from 7 the "o" at 6 is past the limit of 5, so only the one at 0 is doubled and the
    // caret is 2. An unknown escape such as \q stays as written, backslash included.
    const std::vector<ReplaceCase> cases{
        {"GroupsChangePlaces", "John Smith", "(\\w+) (\\w+)", "\\2, \\1", 0, SearchDirection::AllDocument,
         {"Smith, John", 1, 11}},
        {"TheWholeMatchIsTheZerothGroup", "a1 b2", "\\d", "<\\0>", 0, SearchDirection::Down, {"a<1> b<2>", 2, 9}},
        {"AMissingGroupIsEmpty", "a.b", "\\.", "\\1", 0, SearchDirection::Down, {"ab", 1, 1}},
        {"EveryMatchAfterTheOneBefore", "aaa", "a", "b", 0, SearchDirection::Down, {"bbb", 3, 3}},
        {"OnlyFromTheStartDown", "aaa", "a", "b", 1, SearchDirection::Down, {"abb", 2, 3}},
        {"EmptyMatchesAtEachLineEnd", "a\r\nb", "$", ";", 0, SearchDirection::AllDocument, {"a;\r\nb;", 2, 6}},
        {"LinesJoinedAndSplit", "a\r\nb c", "\\n|\\s", "\\n", 0, SearchDirection::AllDocument, {"a\r\nb\r\nc", 2, 6}},
        {"EscapesForBackslashLineEndAndTab", "x", "x", "\\\\\\n\\t\\q", 0, SearchDirection::Down,
         {"\\\r\n\t\\q", 1, 6}},
        {"UpTakesWhatBeginsTwoBeforeTheStartAndEndsAtTheTopmost", "one two", "o", "\\0\\0", 7, SearchDirection::Up,
         {"oone two", 1, 2}},
        {"NothingToReplace", "abc", "\\d", "x", 0, SearchDirection::Down, {"abc", 0, 0}},
    };
    for (const ReplaceCase& c : cases) {
        const ReplacedText replaced = replaceMatches(c.text, searchExpression(c.pattern, true), c.replacement, c.start,
                                                     c.direction);
        // Compared field by field, so a failure shows which of the three is wrong.
        EXPECT_EQ(replaced.text, c.expected.text) << c.name;
        EXPECT_EQ(replaced.count, c.expected.count) << c.name;
        EXPECT_EQ(replaced.caret, c.expected.caret) << c.name;
    }
}

class RegularExpressionDialogs : public ::testing::Test
{
protected:
    // Chosen before a document is open: the option belongs to the editor, not to a window.
    RegularExpressionDialogs() { ChooseRegularExpression(t.editor, true); }

    TestEditor t;
};

TEST_F(RegularExpressionDialogs, FindNextGoesFromMatchToMatchAndTheDialogsShowTheBox)
{
    t.openMarked(QStringLiteral("|x1 x22"));
    EXPECT_TRUE(findDialogFields(t.editor).regularExpression);
    EXPECT_TRUE(replaceDialogFields(t.editor).regularExpression);
    OpenFindDialog(t.editor);
    FindFromDialog(t.editor, QStringLiteral("x\\d+"));
    EXPECT_EQ(marked(t.pane()), QStringLiteral("[x1] x22"));
    FindNext(t.editor);
    EXPECT_EQ(marked(t.pane()), QStringLiteral("x1 [x22]"));
    // There is no match after x22, and the search does not wrap round to x1; the message quotes
    // the pattern as typed.
    FindNext(t.editor);
    EXPECT_EQ(t.ui.messageTexts(), QStringList{QStringLiteral("Cannot find \"x\\d+\"")});
}

TEST_F(RegularExpressionDialogs, ReplaceAllWithBackReferencesIsUndoneInOneStep)
{
    t.openMarked(QStringLiteral("|John Smith\r\nAda Lovelace"));
    OpenReplaceDialog(t.editor);
    // The anchors hold at each line, so both names are matched, one on each line.
    ReplaceAll(t.editor, {QStringLiteral("^(\\w+) (\\w+)$"), QStringLiteral("\\2, \\1"), SearchDirection::AllDocument, false});
    EXPECT_EQ(marked(t.pane()), QStringLiteral("Smith, John\r\nLovelace, Ada|"));
    EXPECT_EQ(t.ui.messageTexts(), QStringList{QStringLiteral("Replaced  2 times....")});
    EXPECT_TRUE(t.changed(1));
    // One undo takes back both replacements and puts the caret where it was before them.
    UndoLast(t.editor);
    EXPECT_EQ(marked(t.pane()), QStringLiteral("|John Smith\r\nAda Lovelace"));
}

TEST_F(RegularExpressionDialogs, MatchCaseStillCounts)
{
    t.openMarked(QStringLiteral("|Ab ab"));
    // The two options work together: with case counting, "a\w" passes over "Ab" and replaces "ab"
    // alone.
    ChooseMatchCase(t.editor, true);
    OpenReplaceDialog(t.editor);
    ReplaceAll(t.editor, {QStringLiteral("a\\w"), QStringLiteral("x"), SearchDirection::AllDocument, false});
    EXPECT_EQ(t.pane().text(), QStringLiteral("Ab x"));
}

TEST_F(RegularExpressionDialogs, AnInvalidPatternSaysWhyAndFindsOrChangesNothing)
{
    t.openMarked(QStringLiteral("a(b"));
    // Both documents contain "a(" as plain text, so falling back to a literal search would select
    // or replace something and fail the checks below.
    t.openMarked(QStringLiteral("a(b|"));
    EXPECT_FALSE(SearchPatternUsable(t.editor, QStringLiteral("a(")));
    FindFromDialog(t.editor, QStringLiteral("a("));
    // Said once, not once for each open document.
    ReplaceAll(t.editor, {QStringLiteral("a("), QStringLiteral("x"), SearchDirection::AllDocument, true});
    EXPECT_EQ(marked(t.pane()), QStringLiteral("a(b|"));
    EXPECT_FALSE(t.changed(1));
    EXPECT_FALSE(t.changed(2));
    // One message for each of the three calls above.
    ASSERT_EQ(t.ui.messages.size(), 3);
    for (const Message& message : t.ui.messages) {
        EXPECT_TRUE(message.text.startsWith(QStringLiteral("Not a regular expression: "))) << message.text.toStdString();
        // Characters are counted from 1, and the missing parenthesis is noticed at the end of the
        // pattern: "a(" has two characters, so the place is 3.
        EXPECT_TRUE(message.text.endsWith(QStringLiteral(" at character 3."))) << message.text.toStdString();
        EXPECT_EQ(message.icon, MessageIcon::Exclamation);
    }
}

} // namespace
