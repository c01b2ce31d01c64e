/*
 * Checks a spelling run over the open page, with a function standing in for the dialog. A test
 * marks the caret with a bar in the text, tells answerEachWord what to do with a word and calls
 * CheckSpelling, which opens the dialog only if it finds a misspelt word. The session offers one
 * word at a time through current and moves on with next. The words shown, the pane's text, the
 * messages and the undo steps are then compared.
 */
#include "core/analysis/spellcheck.h"
#include "core/base/ports/dialogtable.h"
#include "core/base/spelling/spelling.h"
#include "core/documents/undo.h"
#include "markedpane.h"
#include "testeditor.h"

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

class SpellCheck : public ::testing::Test
{
protected:
    // The dialog stands in as a person who does with each word what act says, and remembers
    // the words in the order they were shown.
    void answerEachWord(const std::function<void(SpellCheckSession&)>& act)
    {
        // The handler keeps its own copy of act, since it runs after this function has returned.
        // It moves on by itself after act, so act must not call next.
        t.ui.dialogs.set<Dialog::SpellCheck>([this, act](Editor&, SpellCheckSession& session) {
            ++shown;
            while (session.current()) {
                shownWords << session.current()->word.word;
                act(session);
                session.next();
            }
        });
    }

    TestEditor t;
    int shown = 0;
    QStringList shownWords;
};

TEST_F(SpellCheck, GoesFromTheCaretToTheEndThenFromTheTopAndSaysWhenItIsDone)
{
    // The caret stands on the second line, so Secnod and Thrid come first and then Frist from the
    // top. Titel is in an attribute and is not offered.
    t.openMarked(QStringLiteral("Frist line\r\n|<b title=\"Titel\">Secnod</b> line\r\nThrid line"));
    QStringList selections;
    answerEachWord([&selections, this](SpellCheckSession& session) {
        // The word on offer is also the one selected in the pane.
        selections << t.pane().selText();
        session.ignore();
    });
    CheckSpelling(t.editor);
    EXPECT_EQ(shownWords, (QStringList{"Secnod", "Thrid", "Frist"}));
    EXPECT_EQ(selections, shownWords);
    ASSERT_EQ(t.ui.messages.size(), 1);
    EXPECT_EQ(t.ui.messages.at(0).text, SpellCheckDoneMessage);
    EXPECT_EQ(t.ui.messages.at(0).caption, SpellCheckCaption);
    EXPECT_FALSE(t.changed(1));
}

TEST_F(SpellCheck, TheMisspeltWordComesWithItsLineAndSuggestions)
{
    t.openMarked(QStringLiteral("|<p>A hosue by the sea</p>\r\nnext line"));
    std::optional<Misspelling> seen;
    answerEachWord([&seen](SpellCheckSession& session) {
        seen = session.current();
        session.ignore();
    });
    CheckSpelling(t.editor);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->context, QStringLiteral("<p>A hosue by the sea</p>"));
    // Three characters of tag, the A and a blank come before the word: 3 + 1 + 1 = 5.
    EXPECT_EQ(seen->contextOffset, 5);
    EXPECT_TRUE(seen->suggestions.contains(QStringLiteral("house")));
}

TEST_F(SpellCheck, ReplaceChangesTheOneWordAndIsOneStepOfUndo)
{
    t.openMarked(QStringLiteral("|teh cat and teh dog"));
    answerEachWord([](SpellCheckSession& session) { session.replace(QStringLiteral("the")); });
    CheckSpelling(t.editor);
    EXPECT_EQ(shownWords, (QStringList{"teh", "teh"}));
    EXPECT_EQ(t.pane().text(), QStringLiteral("the cat and the dog"));
    EXPECT_TRUE(t.changed(1));
    UndoLast(t.editor);
    EXPECT_EQ(t.pane().text(), QStringLiteral("the cat and teh dog"));
    UndoLast(t.editor);
    EXPECT_EQ(t.pane().text(), QStringLiteral("teh cat and teh dog"));
}

TEST_F(SpellCheck, ReplaceAllChangesEveryWordOfTheTextInOneStepAndNoMarkup)
{
    // Words are matched with their case. The first replacement takes the three small teh of the
    // text, those before the caret as well, and leaves Teh, which is then offered by itself. That
    // makes two steps of undo.
    const QString page = QStringLiteral("<a title=\"teh\" href=\"teh.htm\">teh</a> teh<!-- teh --> Teh |teh");
    t.openMarked(page);
    answerEachWord([](SpellCheckSession& session) { session.replaceAll(QStringLiteral("the")); });
    CheckSpelling(t.editor);
    EXPECT_EQ(shownWords, (QStringList{"teh", "Teh"}));
    EXPECT_EQ(t.pane().text(), QStringLiteral("<a title=\"teh\" href=\"teh.htm\">the</a> the<!-- teh --> the the"));
    UndoLast(t.editor);
    EXPECT_EQ(t.pane().text(), QStringLiteral("<a title=\"teh\" href=\"teh.htm\">the</a> the<!-- teh --> Teh the"));
    UndoLast(t.editor);
    EXPECT_EQ(t.pane().text(), QString(page).remove(u'|'));
}

TEST_F(SpellCheck, IgnoreAllAndAddLetTheWordPassFromThenOn)
{
    t.openMarked(QStringLiteral("|zorp qhtml zorp qhtml"));
    answerEachWord([](SpellCheckSession& session) {
        if (session.current()->word.word == u"zorp")
            session.ignoreAll();
        else
            EXPECT_TRUE(session.add());
    });
    CheckSpelling(t.editor);
    EXPECT_EQ(shownWords, (QStringList{"zorp", "qhtml"}));
    // Only the added word is written to disk; zorp is passed over without being stored.
    EXPECT_EQ(TestHome::read(t.home.programFolder() + PersonalWordsFileName), "qhtml\r\n");
    EXPECT_FALSE(t.changed(1));
}

TEST_F(SpellCheck, APageSpeltRightShowsNoDialog)
{
    t.openMarked(QStringLiteral("<p class=\"xqzt\">All is |well</p>"));
    answerEachWord([](SpellCheckSession& session) { session.ignore(); });
    CheckSpelling(t.editor);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(t.ui.messageTexts(), QStringList{SpellCheckDoneMessage});
}

TEST_F(SpellCheck, ADialogClosedEarlySaysNothing)
{
    t.openMarked(QStringLiteral("|teh teh"));
    // Returns at once with words still waiting, so the closing message must not appear.
    t.ui.dialogs.set<Dialog::SpellCheck>([](Editor&, SpellCheckSession&) {});
    CheckSpelling(t.editor);
    EXPECT_TRUE(t.ui.messages.isEmpty());
}

} // namespace
