/*
 * Walks the Check Spelling dialog through a two-line page with three misspelt words in its text.
 * The fixture loads the page and gets a speller; each test then makes a SpellCheckSession, moves
 * it to the first word with next, and only then builds the dialog on it. The buttons change the
 * pane and move the session on, and the checks read the pane, the dialog and the session after
 * each step.
 */
#include "core/analysis/spellcheck.h"
#include "core/base/program/programstate.h"
#include "dialogdriver.h"
#include "markedpane.h"
#include "testeditor.h"
#include "ui/analysis/spellcheckdialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextBlock>

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

class SpellCheckDialogTest : public ::testing::Test
{
protected:
    SpellCheckDialogTest()
    {
        // "Nonsens" sits in an attribute, where it must not be reported. "walkign" occurs twice,
        // which is what tells Replace from Replace All and Ignore All.
        t.openMarked(QStringLiteral("|<p title=\"Nonsens\">A walkign club</p>\r\nfor evrybody, walkign daily"));
        // The speller is fetched while the program folder is still the fixture's own; a test may
        // change the folder afterwards without losing it.
        speller = t.state.spelling.spellerFor(t.pane().text(), t.state.paths.ProgramFolder).speller;
    }

    TestEditor t;
    // Can be null, so each test asserts it before dereferencing it.
    const Speller* speller = nullptr;
};

TEST_F(SpellCheckDialogTest, ShowsTheWordInItsLineWithSuggestionsAndGoesOnWithEachButton)
{
    ASSERT_TRUE(speller);
    SpellCheckSession session(t.editor, *speller);
    session.next();
    SpellCheckDialog dialog(t.editor, session);
    EXPECT_EQ(dialog.objectName(), "SpellCheck");
    EXPECT_EQ(dialog.windowTitle(), "Check Spelling");
    const auto& context = child<QPlainTextEdit>(dialog, "txtContext");
    EXPECT_EQ(context.toPlainText(), "<p title=\"Nonsens\">A walkign club</p>");
    // The word stands out in red; the rest of the line does not.
    const QTextBlock line = context.document()->firstBlock();
    for (const QTextLayout::FormatRange& range : line.textFormats()) {
        // The tag takes positions 0 to 18, "A" is at 19 and the space at 20, so "walkign" starts
        // at 21 and is 7 long. Comparing with == checks both ways: the word is red and any other
        // range is not.
        const bool word = range.start == 21 && range.length == 7;
        EXPECT_EQ(range.format.foreground().color() == Qt::red, word) << range.start;
    }
    EXPECT_EQ(child<QLineEdit>(dialog, "txtChangeTo").text(), "walking");
    EXPECT_EQ(itemsOf(child<QListWidget>(dialog, "lstSuggestions")).first(), "walking");
    EXPECT_EQ(child<QLabel>(dialog, "lblDictionary").text(), "Dictionary: en_US");
    EXPECT_EQ(t.pane().selText(), "walkign");

    click(dialog, "&Replace");
    // Replace changed this one occurrence only; the second "walkign" stays and is reported later.
    EXPECT_EQ(t.pane().text(), "<p title=\"Nonsens\">A walking club</p>\r\nfor evrybody, walkign daily");
    EXPECT_EQ(t.pane().selText(), "evrybody");
    EXPECT_EQ(context.toPlainText(), "for evrybody, walkign daily");
    // Choosing a suggestion copies it into the edit field, but the pane is untouched until a
    // button is clicked.
    child<QListWidget>(dialog, "lstSuggestions").setCurrentRow(0);
    EXPECT_EQ(child<QLineEdit>(dialog, "txtChangeTo").text(), "everybody");
    click(dialog, "I&gnore All");
    EXPECT_EQ(t.pane().selText(), "walkign");
    // Replace All takes whatever the field holds, here a word that was typed and not suggested.
    child<QLineEdit>(dialog, "txtChangeTo").setText("strolling");
    click(dialog, "Replace A&ll");
    EXPECT_EQ(t.pane().text(), "<p title=\"Nonsens\">A walking club</p>\r\nfor evrybody, strolling daily");
    // With no word left the dialog closes itself as accepted and the session has no current word.
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(session.current());
}

TEST_F(SpellCheckDialogTest, AddThatCannotSaveTheListSaysSo)
{
    ASSERT_TRUE(speller);
    // This folder does not exist, so the word list cannot be written there.
    t.state.paths.ProgramFolder = t.home.path(QStringLiteral("no/such/folder/"));
    SpellCheckSession session(t.editor, *speller);
    session.next();
    SpellCheckDialog dialog(t.editor, session);
    click(dialog, "&Add");
    EXPECT_EQ(t.ui.messageTexts(), QStringList{PersonalWordsNotSavedMessage});
    // The failed save is reported, yet the check still moves on to the next word.
    EXPECT_EQ(t.pane().selText(), "evrybody");
    click(dialog, "&Close");
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // Close leaves the session standing on its word, unlike running out of words.
    EXPECT_TRUE(session.current());
}

} // namespace
