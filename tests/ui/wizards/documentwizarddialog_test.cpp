/*
 * Exercises the document wizard against a small page with a title, a meta tag and two body
 * attributes. The fixture opens that page, puts a colour scheme on disk and then shows the wizard,
 * which has to pick up both. Tests change the colour bars, samples, schemes or texts and read the
 * result from the controls, from the program state or from the page that OK returns. Questions and
 * input boxes are answered in advance through the test editor, before the click that raises them.
 */
#include "core/base/program/programstate.h"
#include "core/documents/memorypane.h"
#include "core/wizards/colourschemes.h"
#include "core/wizards/documentwizard.h"
#include "dialogdriver.h"
#include "testeditor.h"
#include "ui/wizards/documentwizarddialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace qhtml;
using namespace qhtml::test;

namespace {

// Has a background colour but no link or text colours, so those have to come from the colours held
// in the program state.
const QString Page = QStringLiteral("<HTML>\r\n<HEAD>\r\n<TITLE>Shop</TITLE>\r\n<META NAME=\"a\">\r\n</HEAD>\r\n"
                                    "<BODY BACKGROUND=\"sky.gif\" BGCOLOR=\"#FFFFFF\">\r\nHi\r\n</BODY>\r\n</HTML>");

class DocumentWizard : public ::testing::Test
{
protected:
    // The order matters: the page, the colours and the scheme file must be in place before the
    // wizard is built, because it reads them as it opens.
    DocumentWizard()
    {
        t.openWindow(Page);
        t.state.documentWizard.pageColours = NormalScheme;
        // The comma and the quotes in the name check that it survives being written to the scheme
        // file and read back.
        t.state.documentWizard.storedSchemes = {{QStringLiteral("Dark, \"night\""), NormalScheme}};
        // Makes the scheme's first colour, the background, black, so choosing it moves the red bar
        // to 0.
        t.state.documentWizard.storedSchemes[0].colours[0] = {0, 0, 0};
        SaveSchemes(t.state);
        // Emptied after saving, so a scheme listed by the wizard must have come from the file.
        t.state.documentWizard.storedSchemes.clear();
        wizard = std::make_unique<DocumentWizardDialog>(t.editor);
        wizard->show();
    }

    QScrollBar& bar(const char* name) { return child<QScrollBar>(*wizard, QString::fromLatin1(name)); }
    QString value() { return child<QLabel>(*wizard, QStringLiteral("ColourValue")).text(); }
    QString editing() { return child<QGroupBox>(*wizard, QStringLiteral("Editor")).title(); }

    void showColoursPage()
    {
        child<QTabWidget>(*wizard, QStringLiteral("Pages")).setCurrentIndex(1);
        QApplication::processEvents(); // lays the page out, so clicks land where its controls stand
    }

    // Presses OK and returns the page text. If there is no result, the placeholder text makes the
    // caller's comparison fail with a readable message.
    QString okText()
    {
        click(*wizard, QStringLiteral("&OK"));
        EXPECT_FALSE(wizard->isVisible());
        return wizard->dialogResult().value_or(TagPair{QStringLiteral("(cancelled)"), QString()}).StartTag;
    }

    TestEditor t;
    // Declared after the editor it was given, so it is destroyed first.
    std::unique_ptr<DocumentWizardDialog> wizard;
};

TEST_F(DocumentWizard, OpensWithTheDocumentsSettingsAndTheSchemes)
{
    EXPECT_EQ(wizard->objectName(), QStringLiteral("docwiz"));
    EXPECT_EQ(child<QLineEdit>(*wizard, QStringLiteral("Title")).text(), QStringLiteral("Shop"));
    EXPECT_EQ(child<QPlainTextEdit>(*wizard, QStringLiteral("Meta")).toPlainText(), QStringLiteral("NAME=\"a\""));
    EXPECT_EQ(child<QComboBox>(*wizard, QStringLiteral("Background")).currentText(), QStringLiteral("sky.gif"));
    EXPECT_EQ(editing(), QStringLiteral("Editing Background Colour"));
    EXPECT_EQ(bar("Red").value(), 255);
    EXPECT_EQ(value(), QStringLiteral(" 255, 255, 255"));
    QListWidget& schemes = child<QListWidget>(*wizard, QStringLiteral("Schemes"));
    ASSERT_EQ(schemes.count(), 2);
    EXPECT_EQ(schemes.item(0)->text(), QStringLiteral("User Defined"));
    EXPECT_EQ(schemes.item(1)->text(), QStringLiteral("Dark, \"night\""));
    EXPECT_FALSE(wizard->wizardDirty());
    EXPECT_TRUE(t.ui.messages.isEmpty());
}

TEST_F(DocumentWizard, OkWithoutChangesGivesThePageBack)
{
    // Colours that the page doesn't set must not be added to it when they are unchanged.
    EXPECT_EQ(okText(), Page);
}

TEST_F(DocumentWizard, ASampleTextChoosesTheEditedColour)
{
    showColoursPage();
    QLabel& link = child<QLabel>(*wizard, QStringLiteral("Sample2"));
    QTest::mouseClick(&link, Qt::LeftButton);
    EXPECT_EQ(wizard->editedElement(), ColourElement::Link);
    EXPECT_EQ(editing(), QStringLiteral("Editing Standard Link Colour"));
    // The page has no link colour, so this value comes from the normal scheme.
    EXPECT_EQ(bar("Blue").value(), 225);
    EXPECT_TRUE(link.font().underline());
    // Choosing another element moves the bars too, but that must not count as a change by the
    // user.
    EXPECT_FALSE(wizard->wizardDirty());
    bar("Blue").setValue(255);
    child<QCheckBox>(*wizard, QStringLiteral("Hex")).setChecked(true);
    EXPECT_EQ(value(), QStringLiteral("0,0,FF"));
    EXPECT_TRUE(wizard->wizardDirty());
    QTest::mouseClick(&child<QWidget>(*wizard, QStringLiteral("Preview")), Qt::LeftButton);
    EXPECT_EQ(wizard->editedElement(), ColourElement::Background);
    // Seventy characters reach from the body tag into its closing tag. Only the link colour joins
    // the two attributes already there; the other unchanged colours stay out.
    EXPECT_EQ(okText().mid(Page.indexOf(QStringLiteral("<BODY")), 70),
              QStringLiteral("<BODY BACKGROUND=\"sky.gif\" BGCOLOR=\"#FFFFFF\" LINK=\"#0000FF\">\r\nHi\r\n</BO"));
    EXPECT_EQ(t.state.documentWizard.pageColours[2], (ColourComponentValues{0, 0, 255}));
}

TEST_F(DocumentWizard, SchemesAreChosenSavedAndTheNormalOneAsked)
{
    showColoursPage();
    QListWidget& schemes = child<QListWidget>(*wizard, QStringLiteral("Schemes"));
    // A list takes its mouse clicks on the viewport, so the click goes there, at the middle of the
    // second row.
    QTest::mouseClick(schemes.viewport(), Qt::LeftButton, {}, schemes.visualItemRect(schemes.item(1)).center());
    EXPECT_EQ(bar("Red").value(), 0);

    // An empty name means that nothing is saved, so the list keeps its two rows.
    t.ui.answerInput(QString());
    click(*wizard, QStringLiteral("Save Current Colour Scheme"));
    EXPECT_EQ(schemes.count(), 2);
    t.ui.answerInput(QStringLiteral("Mine"));
    click(*wizard, QStringLiteral("Save Current Colour Scheme"));
    ASSERT_EQ(schemes.count(), 3);
    EXPECT_EQ(schemes.item(2)->text(), QStringLiteral("Mine"));
    // The list shows three rows, but the file counts two: the "User Defined" row is not stored.
    EXPECT_TRUE(TestHome::read(t.home.programFolder() + SchemesFileName).startsWith(" 2\r\n"));

    // Used up in order: the first click is refused and leaves red at 0, the second is accepted and
    // gives the normal background's 192.
    t.ui.answer({Answer::No, Answer::Yes});
    click(*wizard, QStringLiteral("Normal"));
    EXPECT_EQ(bar("Red").value(), 0);
    click(*wizard, QStringLiteral("Normal"));
    EXPECT_EQ(bar("Red").value(), 192);
    EXPECT_EQ(t.ui.messages.last(), (Message{QStringLiteral("Change Colour Scheme To Normal ?"),
                                             QStringLiteral("Are you sure ?"), MessageIcon::Question,
                                             MessageButtons::YesNo}));
}

TEST_F(DocumentWizard, RestoreReadsTheDocumentsColoursAndKeepsTheTexts)
{
    // Both a colour and a text are changed, to show that restoring brings back the page's 255 but
    // leaves the typed title.
    bar("Red").setValue(1);
    child<QLineEdit>(*wizard, QStringLiteral("Title")).setText(QStringLiteral("Typed"));
    t.ui.answer({Answer::Yes});
    click(*wizard, QStringLiteral("Restore"));
    EXPECT_EQ(bar("Red").value(), 255);
    EXPECT_EQ(child<QLineEdit>(*wizard, QStringLiteral("Title")).text(), QStringLiteral("Typed"));
    EXPECT_EQ(t.ui.messageTexts(), QStringList{QStringLiteral("Restore To Curent Document Colour Scheme ?")});
}

} // namespace
