/*
 * Checks the small editor for a single tag. open() starts it on a tag, and the text between the
 * brackets goes into the edit box; clicks on attribute labels, the colour controls and the link
 * buttons then append to that text. Replace puts the brackets back and returns the tag, whereas
 * Cancel and the close box return nothing. A change of the text makes both of them ask first, so
 * the tests queue answers before closing. Colour and file choices are queued in the same way.
 */
#include "core/base/text/colournumber.h"
#include "core/base/program/programstate.h"
#include "dialogdriver.h"
#include "testeditor.h"
#include "ui/wizards/tageditordialog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace qhtml;
using namespace qhtml::test;

namespace {

class TagEditorWindow : public ::testing::Test
{
protected:
    // Separate from the constructor so that a test can change the settings first and choose the
    // tag.
    void open(const QString& tag)
    {
        dialog = std::make_unique<TagEditorDialog>(t.editor, tag);
        dialog->show();
    }

    QPlainTextEdit& text() { return child<QPlainTextEdit>(*dialog, QStringLiteral("TagText")); }
    QString code() { return child<QLabel>(*dialog, QStringLiteral("ColourCode")).text(); }
    // The entries are labels, which have no click() of their own, so a mouse click is sent to the
    // label with that number.
    void clickEntry(int index) { QTest::mouseClick(&child<QLabel>(*dialog, QStringLiteral("Attribute%1").arg(index)), Qt::LeftButton); }

    TestEditor t;
    std::unique_ptr<TagEditorDialog> dialog;
};

TEST_F(TagEditorWindow, OpensOnTheTextBetweenTheBrackets)
{
    open(QStringLiteral("<IMG SRC=\"a.gif\">"));
    EXPECT_EQ(dialog->objectName(), QStringLiteral("Editclick"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Tag Editor"));
    EXPECT_EQ(text().toPlainText(), QStringLiteral("IMG SRC=\"a.gif\""));
    // The text has 15 characters, so the cursor stands at its end, ready for appending.
    EXPECT_EQ(text().textCursor().position(), 15);
    EXPECT_EQ(child<QGroupBox>(*dialog, QStringLiteral("MainTag")).title(), QStringLiteral("Main Tag"));
    EXPECT_EQ(child<QGroupBox>(*dialog, QStringLiteral("AttributesFrame")).title(), QStringLiteral("Attributes"));
    EXPECT_EQ(code(), QStringLiteral("#000000"));
    QComboBox& attribute = child<QComboBox>(*dialog, QStringLiteral("ColourAttribute"));
    EXPECT_EQ(attribute.currentText(), QStringLiteral("COLOR="));
    EXPECT_EQ(attribute.count(), 6);
    EXPECT_EQ(child<QLabel>(*dialog, QStringLiteral("Attribute16")).text(), QStringLiteral("HRef ="));
    EXPECT_FALSE(button(*dialog, QStringLiteral("&Help")).isEnabled());
    EXPECT_FALSE(dialog->wizardDirty());
    const QPoint middle = dialog->screen()->availableGeometry().center();
    // Halving odd sizes can put each centre off by a pixel, so a total distance of 2 is allowed.
    EXPECT_LE((dialog->frameGeometry().center() - middle).manhattanLength(), 2);
}

TEST_F(TagEditorWindow, AnEndTagNamesTheAttributesFrameEndOfTag)
{
    // The slash after the bracket marks an end tag, which takes no attributes, and the frame's
    // title says so.
    open(QStringLiteral("</TABLE>"));
    EXPECT_EQ(child<QGroupBox>(*dialog, QStringLiteral("AttributesFrame")).title(), QStringLiteral("End of Tag"));
}

TEST_F(TagEditorWindow, EntriesAppendTheirAttribute)
{
    open(QStringLiteral("<IMG>"));
    clickEntry(14);
    clickEntry(4);
    EXPECT_EQ(text().toPlainText(), QStringLiteral("IMG VSPACE= ALIGN=MIDDLE"));
    // "IMG" is 3 characters, " VSPACE=" adds 8 and " ALIGN=MIDDLE" adds 13, which makes 24: the
    // cursor moves to the end after each entry.
    EXPECT_EQ(text().textCursor().position(), 24);
    EXPECT_TRUE(dialog->wizardDirty());
}

TEST_F(TagEditorWindow, InsertsTheColourOfTheBarsOrTheColourDialog)
{
    open(QStringLiteral("<BODY>"));
    // 255 is FF in hexadecimal, and the other two bars stay at 0, hence #FF0000.
    child<QScrollBar>(*dialog, QStringLiteral("Red")).setValue(255);
    EXPECT_EQ(code(), QStringLiteral("#FF0000"));
    // The second attribute in the list is BGCOLOR=. The inserted text is a space, the attribute
    // and the colour code in quotes.
    child<QComboBox>(*dialog, QStringLiteral("ColourAttribute")).setCurrentIndex(1);
    click(*dialog, QStringLiteral("&Insert colour"));
    EXPECT_EQ(text().toPlainText(), QStringLiteral("BODY BGCOLOR=\"#FF0000\""));

    t.ui.answerColour(colourNumber(0, 128, 255));
    click(*dialog, QStringLiteral("&Choose"));
    // The dialog starts from the colour the bars show. It is compared after the first use, because
    // a later use adds another entry to the list.
    EXPECT_EQ(t.ui.colourDialogStarts, QList<ColourNumber>{colourNumber(255, 0, 0)});
    EXPECT_EQ(code(), QStringLiteral("#0080FF"));
    // No colour stands for a cancelled dialog, which leaves the code of the step before: 0, 128
    // and 255 as 00, 80 and FF.
    t.ui.answerColour(std::nullopt);
    click(*dialog, QStringLiteral("&Choose"));
    EXPECT_EQ(code(), QStringLiteral("#0080FF"));
}

TEST_F(TagEditorWindow, LinksAreAppendedInQuotes)
{
    // The page folder is the one the file is chosen from, so the link comes out relative to it as
    // "next.htm".
    t.state.settings.HtmlFolder = t.home.path(QStringLiteral("site/"));
    open(QStringLiteral("<A HREF=>"));
    t.ui.answerFile(t.home.path(QStringLiteral("site/next.htm")));
    click(*dialog, QStringLiteral("Local Link"));
    // The link goes to the end of the text with a space before it, even straight after the equals
    // sign.
    EXPECT_EQ(text().toPlainText(), QStringLiteral("A HREF= \"next.htm\""));
    // An empty name stands for a cancelled file dialog, and the text stays as it was.
    t.ui.answerFile(QString());
    click(*dialog, QStringLiteral("Image Link"));
    EXPECT_EQ(text().toPlainText(), QStringLiteral("A HREF= \"next.htm\""));
}

TEST_F(TagEditorWindow, ReplaceGivesTheTagInTheTagCase)
{
    t.state.settings.UppercaseTags = true;
    open(QStringLiteral("<b>"));
    text().clear();
    // Typed in lower case, the tag and attribute names come back in upper case, but the quoted
    // file name keeps its own letters.
    QTest::keyClicks(&text(), QStringLiteral("img src=\"My Photo.gif\""));
    click(*dialog, QStringLiteral("&Replace tag"));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->dialogResult(), (TagPair{QStringLiteral("<IMG SRC=\"My Photo.gif\">"), QString()}));
}

TEST_F(TagEditorWindow, CancelAndTheCloseBoxAskAfterAChange)
{
    open(QStringLiteral("<B>"));
    QTest::keyClicks(&text(), QStringLiteral("x"));
    // Two refusals, one for Cancel and one for the close box. After both the window must still be
    // open, with the same question recorded twice.
    t.ui.answer({Answer::No, Answer::No});
    click(*dialog, QStringLiteral("&Cancel"));
    dialog->close();
    EXPECT_TRUE(dialog->isVisible());
    const Message question{QStringLiteral("Quit Tag Editor ?"), QStringLiteral("Are you sure ?"), MessageIcon::Question,
                           MessageButtons::YesNo};
    EXPECT_EQ(t.ui.messages, (QList<Message>{question, question}));
    t.ui.answer({Answer::Yes});
    dialog->close();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(dialog->dialogResult());
}

TEST_F(TagEditorWindow, TheCloseBoxWithoutAChangeClosesAsCancel)
{
    open(QStringLiteral("<B>"));
    // Moving a colour bar leaves the text alone and so is no change; the window closes without
    // asking.
    child<QScrollBar>(*dialog, QStringLiteral("Green")).setValue(30);
    dialog->close();
    EXPECT_TRUE(t.ui.messages.isEmpty());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(dialog->dialogResult());
}

} // namespace
