/*
 * Checks the steps the wizards share: the question before cancelling, help, the preview and the
 * insertion of the result. RunInsertWizard gets a callback in place of the modal dialog; a
 * DialogResult with a TagPair goes into the pane at the selection, and an empty one leaves the
 * pane alone. Previews and insertion touch the same tag state in the program state, so the tests
 * read that state as well as the pane.
 */
#include "core/base/commands/markers.h"
#include "core/base/text/colourcodes.h"
#include "core/base/commands/help.h"
#include "core/wizards/tablewizard.h"
#include "core/wizards/wizardframe.h"
#include "testeditor.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

TEST(WizardFrame, CancelAsksTheWizardsQuestionOnlyAfterAChange)
{
    ScriptedUi ui;
    EXPECT_TRUE(wizardMayCancel(ui, false, TableCancelQuestion));
    EXPECT_TRUE(ui.messages.isEmpty());

    // One answer for each question, in order: No keeps the wizard open, Yes lets it close.
    ui.answer({Answer::No, Answer::Yes});
    EXPECT_FALSE(wizardMayCancel(ui, true, TableCancelQuestion));
    EXPECT_TRUE(wizardMayCancel(ui, true, TableCancelQuestion));
    const Message question{QStringLiteral("Quit Table Wizard ?"), QStringLiteral("Are you sure ?"),
                           MessageIcon::Question, MessageButtons::YesNo};
    EXPECT_EQ(ui.messages, (QList<Message>{question, question}));
    // A wizard with an empty question closes at once even after a change, so the count of messages
    // stays at 2.
    EXPECT_TRUE(wizardMayCancel(ui, true, QString()));
    EXPECT_EQ(ui.messages.size(), 2);
}

TEST(WizardFrame, HelpOpensTheWizardsTopicOrSaysThereIsNoHelpFile)
{
    TestEditor t;
    TestHome::write(t.state.paths.ProgramFolder + HelpFileName, "<html></html>");
    ShowHelp(t.editor, HelpContext::TableWizard);
    EXPECT_TRUE(t.ui.messages.isEmpty());
    // With the file gone the second call must show the message. Its topic is recorded all the
    // same, so both 114 and 104 are in the list.
    QFile::remove(t.state.paths.ProgramFolder + HelpFileName);
    ShowHelp(t.editor, HelpContext::RuleWizard);
    EXPECT_EQ(t.ui.helpTopics, (QList<int>{114, 104}));
    EXPECT_EQ(t.ui.messages, (QList<Message>{{QStringLiteral("No Help File Found!"), QStringLiteral("STOP!"),
                                              MessageIcon::Information, MessageButtons::Ok}}));
}

class InsertWizard : public ::testing::Test
{
protected:
    // "0123456789hello world" with "hello" selected.
    void selectHello()
    {
        // The ten digits put "hello" at offset 10, so text inserted at the start of the pane by
        // mistake would show.
        t.openWindow(QStringLiteral("0123456789hello world"));
        t.pane().setSelStart(10);
        t.pane().setSelLength(5);
    }

    TestEditor t;
};

TEST_F(InsertWizard, PreviewShowsTheTextInTheTagCaseAndEmptiesTheTagPair)
{
    t.state.settings.UppercaseTags = false;
    const QString shown =
        PreviewText(t.editor, {QStringLiteral("<FONT COLOR=\"Red\">"), QStringLiteral("</FONT>")});
    EXPECT_EQ(shown, QStringLiteral("<font color=\"Red\"></font>"));
    // The preview empties the current pair, so its tags are not left there for a later insertion;
    // the pair in its final letter case stays in lastTagPair.
    EXPECT_EQ(t.state.tags.tagPair, TagPair());
    EXPECT_EQ(t.state.tags.lastTagPair, (TagPair{QStringLiteral("<font color=\"Red\">"), QStringLiteral("</font>")}));
}

TEST_F(InsertWizard, PreviewShowsAtMostTheBoxsLimit)
{
    // Ten characters over the limit and no end tag, so the size shows exactly where the text is
    // cut.
    const QString shown = PreviewText(t.editor, {QString(PreviewLimit + 10, u'x'), QString()});
    EXPECT_EQ(shown.size(), PreviewLimit);
}

TEST_F(InsertWizard, TheResultReplacesTheSelectionInTheTagCase)
{
    t.state.settings.UppercaseTags = false;
    selectHello();
    TableFields fields;
    // 12632256 is 192 * 65536 + 192 * 256 + 192, or C0 in each of the three bytes, hence "#C0C0C0"
    // below.
    fields.colourCode = ColourCode(12632256);
    fields.rows = fields.columns = QStringLiteral("1");
    QString seenWhileOpen;
    EXPECT_TRUE(RunInsertWizard(t.editor, [&] {
        // Read while the wizard is still open: the result is already Cancel by then, so a wizard
        // that closes without a result counts as cancelled.
        seenWhileOpen = t.state.tags.WizardResult();
        return DialogResult(TagPair{BuildTable(fields), QString()});
    }));
    EXPECT_EQ(seenWhileOpen, Marker::Cancel);
    // The tags turn to lower case, but the quoted colour keeps its capitals.
    EXPECT_EQ(t.pane().text(),
              QStringLiteral("0123456789<table bgcolor=\"#C0C0C0\">\r\n<tr><td></td></tr>\r\n</table>\r\n world"));
    EXPECT_EQ(t.pane().selLength(), 0);
}

TEST_F(InsertWizard, QuickTableGoesInAtTheCaret)
{
    t.openWindow(QStringLiteral("ab"));
    // Nothing is selected, so the table goes in between "a" and "b" and takes nothing away.
    t.pane().setSelStart(1);
    RunInsertWizard(t.editor, [] { return DialogResult(TagPair{QuickTable, QString()}); });
    EXPECT_EQ(t.pane().text(), QStringLiteral("a\r\n<!-- *** TABLE *** -->\r\n<TABLE BORDER=2>\r\n<TR> <TD></TD> </TR> \r\n"
                                              "</TABLE>\r\n<!-- ************* -->\r\nb"));
}

TEST_F(InsertWizard, AColourCodeReplacesTheSelection)
{
    selectHello();
    RunInsertWizard(t.editor, [] { return DialogResult(TagPair{ColourCode(255, 128, 0), QString()}); });
    EXPECT_EQ(t.pane().text(), QStringLiteral("0123456789#FF8000 world"));
    // The caret ends up after the inserted code: 10 plus the 7 characters of "#FF8000".
    EXPECT_EQ(t.pane().selStart(), 17);
}

TEST_F(InsertWizard, ClosingAfterAPreviewInsertsNothingAndKeepsTheSelection)
{
    selectHello();
    EXPECT_FALSE(RunInsertWizard(t.editor, [&] {
        // The previewed "<hr>" must not be taken for the result when the wizard then closes with
        // an empty one.
        PreviewText(t.editor, {QStringLiteral("<hr>"), QString()});
        return DialogResult();
    }));
    EXPECT_EQ(t.state.tags.WizardResult(), Marker::Cancel);
    EXPECT_EQ(t.pane().text(), QStringLiteral("0123456789hello world"));
    EXPECT_EQ(t.pane().selStart(), 10);
    EXPECT_EQ(t.pane().selLength(), 5);
    EXPECT_FALSE(t.changed(1));
}

} // namespace
