/*
 * Checks which words of a page get a spelling mark, and that marking leaves the document alone.
 * The fixture starts the program, puts a page with planted misspellings into the active pane and
 * clears its changed flag. underlined() runs the marking pass at once and collects the marked
 * words from the widget's extra selections, so a test need not wait; the last test leaves the pass
 * to start by itself.
 */
#include "shippedtags.h"
#include "core/app/startup.h"
#include "core/base/commands/activepane.h"
#include "core/base/commands/framecommands.h"
#include "core/base/ports/editpane.h"
#include "core/base/program/programstate.h"
#include "core/colouring/colourview.h"
#include "scriptedui.h"
#include "testhome.h"
#include "ui/app/frmmdi.h"
#include "ui/documents/frmnotepad.h"
#include "ui/documents/panewidget.h"
#include "ui/documents/spellingunderline.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

class SpellingUnderlineTest : public ::testing::Test
{
protected:
    SpellingUnderlineTest()
    {
        state.paths.ProgramFolder = home.programFolder();
        installTagReference(home.programFolder());
        RunStartup(window.editor(), QString());
        QApplication::processEvents();
        ActivePane(window.editor())->setText(Page);
        // Cleared after the pane is filled, so that a change made by the marking can be told from
        // the setup.
        state.documents.slot(1).changed = false;
        window.show();
        QApplication::processEvents();
    }

    PaneWidget& widget()
    {
        return qobject_cast<frmNotePad*>(window.mdiArea().activeSubWindow()->widget())->paneWidget();
    }
    SpellingUnderline& underline() { return *widget().findChild<SpellingUnderline*>(); }
    // The words the pane underlines now.
    QStringList underlined()
    {
        underline().underline();
        QStringList words;
        for (const QTextEdit::ExtraSelection& mark : widget().extraSelections()) {
            EXPECT_EQ(mark.format.underlineStyle(), QTextCharFormat::SpellCheckUnderline);
            words << mark.cursor.selectedText();
        }
        return words;
    }

    // The class value, the comment and the script each hold a non-word that must not be marked;
    // only walkign and evrybody stand in the text a reader sees.
    static inline const QString Page = QStringLiteral(
        "<html lang=\"en\">\r\n<p class=\"xqzt\">A walkign club <!-- teh -->for evrybody</p>\r\n"
        "<script>var wrods = 1;</script>\r\nThe end");

    TestHome home;
    ProgramState state;
    ScriptedUi ui;
    frmMDI window{state, ui};
};

TEST_F(SpellingUnderlineTest, OffByDefaultAndWhenOnOnlyTheTextsMisspeltWords)
{
    EXPECT_FALSE(state.settings.UnderlineMisspelt);
    EXPECT_TRUE(underlined().isEmpty());
    state.settings.UnderlineMisspelt = true;
    EXPECT_EQ(underlined(), (QStringList{"walkign", "evrybody"}));
    // Switching the setting off has to take away marks already drawn, not just stop new ones.
    state.settings.UnderlineMisspelt = false;
    EXPECT_TRUE(underlined().isEmpty());
}

// The marks are drawn over the text: the colours stay, the window stays unchanged and no undo
// step is taken.
TEST_F(SpellingUnderlineTest, NeverChangesTheDocumentItsColoursOrItsUndo)
{
    EditPane& pane = *ActivePane(window.editor());
    state.settings.AutoColourHtml = true;
    ColourHtml(window.editor());
    std::vector<ColourNumber> colours;
    // Kept for each position, to compare with after the marks are drawn.
    for (int position = 0; position < pane.length(); ++position)
        colours.push_back(pane.colourAt(position));
    const int undoSteps = state.documents.window(1)->undoStack().count();

    state.settings.UnderlineMisspelt = true;
    EXPECT_EQ(underlined().size(), 2);
    EXPECT_FALSE(state.documents.slot(1).changed);
    EXPECT_EQ(state.documents.window(1)->undoStack().count(), undoSteps);
    EXPECT_EQ(pane.text(), Page);
    for (int position = 0; position < pane.length(); ++position)
        EXPECT_EQ(pane.colourAt(position), colours.at(position)) << position;
}

TEST_F(SpellingUnderlineTest, TheWordBeingTypedWaitsAndIgnoredWordsLoseTheirMark)
{
    state.settings.UnderlineMisspelt = true;
    EditPane& pane = *ActivePane(window.editor());
    pane.setSelStart(pane.length());
    // The caret now stands right behind tpyo, so the word may be unfinished and is left out;
    // moving the caret to 0 brings its mark.
    pane.setSelText(QStringLiteral(" tpyo"));
    EXPECT_EQ(underlined(), (QStringList{"walkign", "evrybody"}));
    pane.setSelStart(0);
    EXPECT_EQ(underlined(), (QStringList{"walkign", "evrybody", "tpyo"}));
    state.spelling.ignoreAll(QStringLiteral("walkign"));
    EXPECT_EQ(underlined(), (QStringList{"evrybody", "tpyo"}));
}

// After a pause the marks come by themselves.
TEST_F(SpellingUnderlineTest, TypingIsFollowedAMomentLater)
{
    state.settings.UnderlineMisspelt = true;
    state.spelling.announceChange();
    // underlined() is not used here because it would run the pass itself. The wait ends as soon as
    // both marks are there and fails after 5000 milliseconds.
    EXPECT_TRUE(QTest::qWaitFor([this] { return widget().extraSelections().size() == 2; }, 5000));
}

} // namespace
