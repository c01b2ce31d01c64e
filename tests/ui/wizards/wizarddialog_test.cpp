/*
 * Runs one set of tests over the wizard dialogs to check the behaviour they share: opening,
 * Cancel, Escape, the close box and Help. A table row tells how to make a dialog, which field to
 * change and what to expect; the fixture makes and shows the dialog on a new editor, and change()
 * then alters that field. Closing without a result must leave dialogResult() empty. Further tests
 * follow the preview from a wizard's button to the text shown, and check that previewing leaves
 * the wizard open and without a result.
 */
#include "core/base/program/programstate.h"
#include "core/wizards/colourschemes.h"
#include "dialogdriver.h"
#include "testeditor.h"
#include "ui/managers/urlmanagerdialog.h"
#include "ui/wizards/anchordialog.h"
#include "ui/wizards/anchorlistdialog.h"
#include "ui/wizards/appletdialog.h"
#include "ui/wizards/colourcodedialog.h"
#include "ui/wizards/documentwizarddialog.h"
#include "ui/wizards/embeddialog.h"
#include "ui/wizards/fontdialog.h"
#include "ui/wizards/formdialog.h"
#include "ui/wizards/homepagewizarddialog.h"
#include "ui/wizards/imagedialog.h"
#include "ui/wizards/linkwizarddialog.h"
#include "ui/wizards/listdialog.h"
#include "ui/wizards/marqueedialog.h"
#include "ui/wizards/metawizarddialog.h"
#include "ui/wizards/ruledialog.h"
#include "ui/wizards/sounddialog.h"
#include "ui/wizards/newdocumentdialog.h"
#include "ui/wizards/codepreviewdialog.h"
#include "ui/wizards/tablewizarddialog.h"
#include "ui/wizards/urlwizarddialog.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <memory>

using namespace qhtml;
using namespace qhtml::test;

namespace {

// One wizard dialog as the frame's tests drive it: how to make it, a change of one of its fields
// (and the text that field then holds), its Cancel question and its help topic.
struct WizardCase
{
    const char* name;
    QString caption;
    std::function<std::unique_ptr<WizardDialog>(Editor&)> make;
    QString field;          // the line edit typed into, the scroll bar stepped or the list chosen in
    QString question;       // empty: Cancel closes without a question
    int helpContext = 0;    // 0: the Help button is disabled
};

// A failing case names its wizard.
void PrintTo(const WizardCase& wizard, std::ostream* out)
{
    *out << wizard.name;
}

// Gives dialogs of different types one signature, so that a row can name just the class when the
// constructor needs no more than the editor.
template <typename Dialog>
std::unique_ptr<WizardDialog> make(Editor& editor)
{
    return std::make_unique<Dialog>(editor);
}

// To add a wizard, add a row. A row with a question must name a line edit that is empty on
// opening, because the Cancel test reads it back and expects just "Ab".
const WizardCase Cases[] = {
    {"Table", QStringLiteral("Table Wizard"), make<TableWizardDialog>, QStringLiteral("Caption"), QStringLiteral("Quit Table Wizard ?"), 114},
    {"Rule", QStringLiteral("Horizontal Rule"), make<RuleDialog>, QStringLiteral("Width"), QString(), 104},
    {"ColourCode", QStringLiteral("Colour Code"), make<ColourCodeDialog>, QStringLiteral("Red"), QString(), 0},
    {"NewDocument", QStringLiteral("Web Page Setup Wizard"), make<NewDocumentDialog>, QStringLiteral("PageTitle"), QStringLiteral("Cancel New Document ?"), 107},
    {"LinkWizard", QStringLiteral("Link Wizard"), make<LinkWizardDialog>, QStringLiteral("LinkText"), QString(), 100},
    {"UrlWizard", QStringLiteral("URL Wizard"), make<UrlWizardDialog>, QStringLiteral("Server"), QString(), 101},
    {"Anchor", QStringLiteral("Insert An Anchor"), make<AnchorDialog>, QStringLiteral("AnchorName"), QString(), 103},
    {"AnchorList", QStringLiteral("Chose An Local Anchor"),
     [](Editor& editor) -> std::unique_ptr<WizardDialog> {
         // Two anchors are needed, since change() selects the second row of the list.
         return std::make_unique<AnchorListDialog>(editor, QStringList{QStringLiteral("#a"), QStringLiteral("#b")});
     },
     QStringLiteral("Anchors"), QString(), 102},
    {"UrlManager", QStringLiteral("URL Manager"), make<UrlManagerDialog>, QStringLiteral("Description"),
     QStringLiteral("Quit URL Manager and lose all changes ?"), 0},
    {"DocumentWizard", QStringLiteral("Document Wizard"),
     [](Editor& editor) -> std::unique_ptr<WizardDialog> {
         SaveSchemes(editor.state); // a schemes file, so the opening says nothing
         return std::make_unique<DocumentWizardDialog>(editor);
     },
     QStringLiteral("Title"), QStringLiteral("Quit Document Wizard and lose all changes ?"), 108},
    {"HomePageWizard", QStringLiteral("Home Page Wizard"), make<HomePageWizardDialog>, QStringLiteral("Author"),
     QStringLiteral("Quit Home Page Wizard ?"), 106},
    {"Form", QStringLiteral("Form Wizard"), make<FormDialog>, QStringLiteral("Name"), QStringLiteral("Quit Form Wizard ?"), 113},
    {"Font", QStringLiteral("Font Wizard"), make<FontDialog>, QStringLiteral("Text"), QString(), 110},
    {"Image", QStringLiteral("Image Wizard"), make<ImageDialog>, QStringLiteral("Width"), QStringLiteral("Quit Image Wizard ?"), 112},
    {"List", QStringLiteral("List Wizard"),
     [](Editor& editor) -> std::unique_ptr<WizardDialog> {
         // The constructor needs a kind and the lines besides the editor, so make cannot be used
         // for this row.
         return std::make_unique<ListDialog>(editor, ListKind::Numbered, QStringList());
     },
     QStringLiteral("Heading"), QStringLiteral("Quit List Wizard ?"), 105},
    {"Marquee", QStringLiteral("Marquee Wizard"), make<MarqueeDialog>, QStringLiteral("ScrollText"), QStringLiteral("Quit Marquee Wizard ?"), 111},
    {"Meta", QStringLiteral("Meta Wizard"), make<MetaWizardDialog>, QStringLiteral("MetaBox"), QString(), 0},
    {"Java", QStringLiteral("Java Wizard"), make<AppletDialog>, QStringLiteral("JavaName"), QStringLiteral("Quit Java Wizard ?"), 0},
    {"BackgroundSound", QStringLiteral("Background Sound"), make<SoundDialog>, QStringLiteral("SoundFile"), QString(), 0},
    {"EmbeddedDocument", QStringLiteral("Embedded Document"), make<EmbedDialog>, QStringLiteral("File"), QString(), 0},
};

// Each combination of test and row gets its own fixture, so a closed dialog or a recorded message
// does not reach the next one.
class WizardFrame : public ::testing::TestWithParam<WizardCase>
{
protected:
    void SetUp() override
    {
        dialog = GetParam().make(t.editor);
        dialog->show();
    }

    // Makes one change as a person would. The field is found as a plain widget, and its real type
    // decides how: a scroll bar goes one step, a list moves to row 1, and anything else is typed
    // into.
    void change()
    {
        QWidget& field = child<QWidget>(*dialog, GetParam().field);
        if (auto* bar = qobject_cast<QScrollBar*>(&field))
            bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        else if (auto* list = qobject_cast<QListWidget*>(&field))
            list->setCurrentRow(1);
        else
            QTest::keyClicks(&field, QStringLiteral("Ab"));
    }

    // Closed, rejected and without a result: callers can tell a cancelled wizard by the empty
    // result alone.
    void expectClosedWithNothing()
    {
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        EXPECT_FALSE(dialog->dialogResult());
    }

    TestEditor t;
    std::unique_ptr<WizardDialog> dialog;
};

TEST_P(WizardFrame, OpensCentredOnTheScreenAndUnchanged)
{
    EXPECT_EQ(dialog->windowTitle(), GetParam().caption);
    EXPECT_FALSE(dialog->wizardDirty());
    const QPoint middle = dialog->screen()->availableGeometry().center();
    // Centres of odd and even sizes round differently, so up to 2 pixels in total are accepted.
    EXPECT_LE((dialog->frameGeometry().center() - middle).manhattanLength(), 2);
}

TEST_P(WizardFrame, CancelRightAfterOpeningAsksNothing)
{
    // Values filled in by the dialog itself on opening must not count as changes, or this would
    // ask.
    click(*dialog, QStringLiteral("&Cancel"));
    EXPECT_TRUE(t.ui.messages.isEmpty());
    expectClosedWithNothing();
}

TEST_P(WizardFrame, CancelAfterAChangeAsksTheWizardsQuestion)
{
    change();
    // Rows without a question close at once in spite of the change. wizardDirty() is not checked
    // for them, because nothing here depends on it.
    if (GetParam().question.isEmpty()) {
        click(*dialog, QStringLiteral("&Cancel"));
        EXPECT_TRUE(t.ui.messages.isEmpty());
        expectClosedWithNothing();
        return;
    }
    EXPECT_TRUE(dialog->wizardDirty());
    t.ui.answer({Answer::No});
    click(*dialog, QStringLiteral("&Cancel"));
    const Message question{GetParam().question, QStringLiteral("Are you sure ?"), MessageIcon::Question,
                           MessageButtons::YesNo};
    EXPECT_EQ(t.ui.messages, QList<Message>{question});
    EXPECT_TRUE(dialog->isVisible());
    // Refusing keeps the window and what was typed in it.
    EXPECT_EQ(child<QLineEdit>(*dialog, GetParam().field).text(), QStringLiteral("Ab"));

    t.ui.answer({Answer::Yes});
    click(*dialog, QStringLiteral("&Cancel"));
    // The second Cancel asks again, so the list holds the same question twice; the earlier No is
    // not remembered.
    EXPECT_EQ(t.ui.messages, (QList<Message>{question, question}));
    expectClosedWithNothing();
}

TEST_P(WizardFrame, EscapeIsCancel)
{
    change();
    // No is queued just for wizards that ask. It keeps them open, so afterwards the window is
    // visible exactly when the row has a question.
    if (!GetParam().question.isEmpty())
        t.ui.answer({Answer::No});
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_EQ(dialog->isVisible(), !GetParam().question.isEmpty());
}

TEST_P(WizardFrame, TheCloseBoxClosesWithNothingAndWithoutAQuestion)
{
    change();
    // Unlike Cancel, the close box drops the change without asking, even in wizards that have a
    // question.
    dialog->close();
    EXPECT_TRUE(t.ui.messages.isEmpty());
    expectClosedWithNothing();
}

TEST_P(WizardFrame, HelpOpensTheWizardsTopicOrSaysThereIsNoHelpFile)
{
    QAbstractButton& help = button(*dialog, QStringLiteral("&Help"));
    if (GetParam().helpContext == 0) {
        // Context 0 means no topic: the button is disabled, and there is nothing to click.
        EXPECT_FALSE(help.isEnabled());
        return;
    }
    help.click();
    // The first click comes before a help file exists, so it ends in a message and the wizard
    // stays open.
    EXPECT_EQ(t.ui.messages, (QList<Message>{{QStringLiteral("No Help File Found!"), QStringLiteral("STOP!"),
                                              MessageIcon::Information, MessageButtons::Ok}}));
    EXPECT_TRUE(dialog->isVisible());

    installHelpFile(t.state.paths.ProgramFolder);
    help.click();
    // Still the one message from the first click: with the file in place the second click adds
    // none.
    EXPECT_EQ(t.ui.messages.size(), 1);
    // The topic is there twice because the click without a help file also asked for it.
    EXPECT_EQ(t.ui.helpTopics, (QList<int>{GetParam().helpContext, GetParam().helpContext}));
    EXPECT_TRUE(dialog->isVisible());
}

INSTANTIATE_TEST_SUITE_P(EveryWizard, WizardFrame, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<WizardCase>& info) { return info.param.name; });

TEST(WizardFrameCases, PrintAsTheirWizardsName)
{
    // Googletest finds PrintTo by the argument's type; without it a failure would print the raw
    // bytes of the row.
    EXPECT_EQ(::testing::PrintToString(Cases[0]), "Table");
}

// The rule and table wizards have Preview: it shows what OK would give, and the wizard stays.
class PreviewButton : public ::testing::Test
{
protected:
    TestEditor t;
};

TEST_F(PreviewButton, ShowsTheTextInTheTagCaseAndTheWizardStaysOpen)
{
    // Set before the preview is opened, and the reason why the expected tag is in lower case.
    t.state.settings.UppercaseTags = false;
    RuleDialog rule(t.editor);
    rule.show();
    QTest::keyClicks(&child<QLineEdit>(rule, QStringLiteral("Width")), QStringLiteral("50"));
    QString shown;
    QString caption;
    whileModal([&] { click(rule, QStringLiteral("&Preview")); },
               [&](QWidget& modal) {
                   auto& preview = dynamic_cast<CodePreviewDialog&>(modal);
                   shown = preview.shownText();
                   caption = preview.windowTitle();
                   EXPECT_FALSE(button(preview, QStringLiteral("&Help")).isEnabled());
                   // Closing the preview lets the waiting click return; the checks on the copied
                   // text come after that.
                   click(preview, QStringLiteral("&CLOSE"));
               });
    EXPECT_EQ(caption, QStringLiteral("Code Preview"));
    // The number was typed without a unit, and the rule comes out with a width in percent.
    EXPECT_EQ(shown, QStringLiteral("<hr width=50%>"));
    EXPECT_TRUE(rule.isVisible());
    // The preview shows the text without storing it as the editor's current tag pair.
    EXPECT_EQ(t.state.tags.tagPair, TagPair());
}

TEST_F(PreviewButton, ThenTheCloseBoxStillGivesNothing)
{
    TableWizardDialog table(t.editor);
    table.show();
    QTest::keyClicks(&child<QLineEdit>(table, QStringLiteral("Caption")), QStringLiteral("Prices"));
    // The preview is closed by its window here and not by its button. Building its text must not
    // leave a result behind in the table wizard.
    whileModal([&] { click(table, QStringLiteral("&Preview")); }, [](QWidget& modal) { modal.close(); });
    // The caption is a change, but the close box does not ask, and the result stays empty despite
    // the preview.
    table.close();
    EXPECT_TRUE(t.ui.messages.isEmpty());
    EXPECT_FALSE(table.isVisible());
    EXPECT_FALSE(table.dialogResult());
}

TEST(PreviewDialog, ShowsLinesWithBothScrollBarsAndAtMostTheLimit)
{
    CodePreviewDialog preview(QStringLiteral("<TABLE>\r\n</TABLE>\r\n"));
    // Each pair of carriage return and line feed comes back as one line feed, so the shown text is
    // shorter than the text given.
    EXPECT_EQ(preview.shownText(), QStringLiteral("<TABLE>\n</TABLE>\n"));
    auto& box = child<QPlainTextEdit>(preview, QString());
    EXPECT_TRUE(box.isReadOnly());
    EXPECT_EQ(box.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(box.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

    // 70000 characters go in and 60000 are shown: a longer text is cut at the limit and not
    // refused.
    CodePreviewDialog huge(QString(70000, u'x'));
    EXPECT_EQ(huge.shownText().size(), 60000);
}

} // namespace
