/*
 * Exercises the table wizard: its number boxes, the grid in which cell texts are typed, the colour
 * sample, and the OK, Quick and Preview buttons. The fixture shows one wizard and wraps the mouse
 * and key events that a person would cause, so cell edits open and close through the grid's own
 * event handling. Rows and columns have to be typed before a cell is edited, because the grid
 * takes its shape from them and a change of shape discards an open edit. Most checks end by
 * pressing OK and comparing the HTML text.
 */
#include "dialogdriver.h"
#include "core/documents/memorypane.h"
#include "testeditor.h"
#include "ui/wizards/cellgrid.h"
#include "ui/wizards/coloursample.h"
#include "ui/wizards/tablewizarddialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

class TableWizard : public ::testing::Test
{
protected:
    TableWizard() { wizard.show(); }

    QComboBox& box(const char* name) { return child<QComboBox>(wizard, QString::fromLatin1(name)); }
    QLineEdit& line(const char* name) { return child<QLineEdit>(wizard, QString::fromLatin1(name)); }
    CellGrid& grid() { return child<CellGrid>(wizard, QStringLiteral("Grid")); }

    // Types into a number box as the person would.
    void type(const char* name, const QString& text)
    {
        // Clears the old entry first, as keys add to what is there and several tests type into the
        // same box more than once.
        box(name).lineEdit()->clear();
        QTest::keyClicks(box(name).lineEdit(), text);
    }

    // Double-clicks a cell (from 0) and types its text, without Enter. False when no edit opened.
    bool openCell(int row, int column, const QString& text)
    {
        // visualRect answers in viewport coordinates, which is why the mouse events below go to
        // the viewport and not to the grid itself.
        const QPoint cell = grid().visualRect(grid().model()->index(row, column)).center();
        QTest::mouseClick(grid().viewport(), Qt::LeftButton, Qt::NoModifier, cell);
        QTest::mouseDClick(grid().viewport(), Qt::LeftButton, Qt::NoModifier, cell);
        if (!grid().cellEdit())
            return false;
        // Selects the cell's present text so that the typed text replaces it.
        grid().cellEdit()->selectAll();
        QTest::keyClicks(grid().cellEdit(), text);
        return true;
    }

    // Like openCell, but finishes with Enter, which stores the text and closes the edit.
    bool editCell(int row, int column, const QString& text)
    {
        if (!openCell(row, column, text))
            return false;
        QTest::keyClick(grid().cellEdit(), Qt::Key_Return);
        return true;
    }

    QString okText()
    {
        click(wizard, QStringLiteral("&OK"));
        EXPECT_FALSE(wizard.isVisible());
        // The fallback text makes a wizard without a result fail the comparison with a readable
        // message, where reading an empty optional directly would be undefined.
        return wizard.dialogResult().value_or(TagPair{QStringLiteral("(cancelled)"), QString()}).StartTag;
    }

    // The editor must be built before the wizard that takes it and outlive it, which the order of
    // these two members ensures.
    TestEditor t;
    TableWizardDialog wizard{t.editor};
};

TEST_F(TableWizard, OpensEmptyWithTheNumberItems)
{
    for (const char* name :
         {"BorderWidth", "Columns", "Rows", "CellPadding", "CellSpacing", "HeadingColumns", "HeadingRows"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(box(name).isEditable());
        EXPECT_EQ(box(name).currentText(), QString());
        // The items run from 0 to 20, so there are 21 and the index equals the number.
        ASSERT_EQ(box(name).count(), 21);
        EXPECT_EQ(box(name).itemText(0), QStringLiteral("0"));
        EXPECT_EQ(box(name).itemText(20), QStringLiteral("20"));
    }
    EXPECT_TRUE(child<QRadioButton>(wizard, QStringLiteral("Pixels")).isChecked());
    EXPECT_EQ(child<ColourSample>(wizard, QStringLiteral("BackColourSample")).colour(), TableSampleColour);
    // With no rows or columns entered the table has no row at all, although the grid on screen
    // shows one cell.
    EXPECT_EQ(okText(), QStringLiteral("<TABLE>\r\n</TABLE>\r\n"));
}

TEST_F(TableWizard, OkGivesTheTableWithTheCellsTypedIntoTheGrid)
{
    type("BorderWidth", QStringLiteral("1"));
    type("Rows", QStringLiteral("2"));
    type("Columns", QStringLiteral("2"));
    // One heading row turns the cells of the first row into TH, while the second row keeps TD.
    type("HeadingRows", QStringLiteral("1"));
    ASSERT_TRUE(editCell(0, 0, QStringLiteral("A")));
    ASSERT_TRUE(editCell(0, 1, QStringLiteral("B")));
    ASSERT_TRUE(editCell(1, 0, QStringLiteral("C")));
    ASSERT_TRUE(editCell(1, 1, QStringLiteral("D")));
    EXPECT_FALSE(grid().cellEdit());
    EXPECT_TRUE(wizard.isVisible()) << "Enter in a cell does not press a button";
    EXPECT_EQ(okText(), QStringLiteral("<TABLE BORDER=1>\r\n<TR><TH>A</TH><TH>B</TH></TR>\r\n"
                                       "<TR><TD>C</TD><TD>D</TD></TR>\r\n</TABLE>\r\n"));
}

TEST_F(TableWizard, PercentSizesCaptionAndBackColour)
{
    type("BorderWidth", QStringLiteral("2"));
    QTest::keyClicks(&line("Width"), QStringLiteral("80"));
    // Percent applies to the border as well as the width: 2 and 80 become BORDER=2% and WIDTH=80%.
    child<QRadioButton>(wizard, QStringLiteral("Percent")).click();
    QTest::keyClicks(&line("Caption"), QStringLiteral("Prices"));
    EXPECT_EQ(child<QLabel>(wizard, QStringLiteral("CaptionLabel")).text(), QStringLiteral("Prices"));
    // 192 is C0 in hexadecimal, hence #C0C0C0 in the expected table.
    t.ui.answerColour(colourNumber(192, 192, 192));
    click(wizard, QStringLiteral("&Back Colour"));
    EXPECT_EQ(t.ui.colourDialogStarts, QList<ColourNumber>{TableSampleColour});
    EXPECT_EQ(okText(), QStringLiteral("<TABLE BORDER=2% WIDTH=80% BGCOLOR=\"#C0C0C0\">\r\n"
                                       "<CAPTION ALIGN=TOP>Prices</CAPTION>\r\n</TABLE>\r\n"));
}

TEST_F(TableWizard, AChosenColourFillsTheSampleAndTheGridAndACancelledOneChangesNothing)
{
    auto& sample = child<ColourSample>(wizard, QStringLiteral("BackColourSample"));
    // An empty answer stands for a cancelled colour dialog. The wizard is marked as changed all
    // the same, but the sample keeps its colour and no colour code is set.
    t.ui.answerColour(std::nullopt);
    QTest::mouseClick(&sample, Qt::LeftButton);
    EXPECT_TRUE(wizard.wizardDirty()) << "opening the colour dialog is a change";
    EXPECT_EQ(sample.colour(), TableSampleColour);
    EXPECT_FALSE(wizard.fields().colourCode);

    t.ui.answerColour(colourNumber(255, 0, 0));
    QTest::mouseClick(&sample, Qt::LeftButton);
    EXPECT_EQ(sample.colour(), colourNumber(255, 0, 0));
    // The chosen colour also becomes the background of the grid's cells through the Base role of
    // its palette.
    EXPECT_EQ(grid().palette().color(QPalette::Base), QColor(255, 0, 0));
    EXPECT_EQ(wizard.fields().colourCode, QStringLiteral("#FF0000"));
}

TEST_F(TableWizard, TheGridFollowsTheBorderColumnsAndRows)
{
    // Before anything is typed the grid shows a single cell.
    EXPECT_EQ(grid().rowCount(), 1);
    EXPECT_EQ(grid().columnCount(), 1);
    type("Columns", QStringLiteral("5"));
    type("Rows", QStringLiteral("3"));
    EXPECT_EQ(grid().columnCount(), 5);
    EXPECT_EQ(grid().rowCount(), 3);
    // The text is set in one go because typing 100 key by key would pass through 1 and 10, and the
    // grid could follow those.
    box("Columns").setEditText(QStringLiteral("100"));
    box("Rows").setEditText(QStringLiteral("21"));
    EXPECT_EQ(grid().columnCount(), 5) << "beyond the grid: unchanged";
    EXPECT_EQ(grid().rowCount(), 3);
    EXPECT_EQ(grid().columnWidth(0), grid().columnWidth(4));

    // The line width is the border rounded and limited: 0.5 is drawn as 1 and 15 as 10, while
    // zero, a negative number or a text draws no line.
    const struct
    {
        const char* border;
        int lineWidth;
    } borders[] = {{"3", 3}, {"0.5", 1}, {"15", 10}, {"0", 0}, {"-2", 0}, {"x", 0}};
    for (const auto& border : borders) {
        type("BorderWidth", QString::fromLatin1(border.border));
        EXPECT_EQ(grid().lineWidth(), border.lineWidth) << border.border;
    }
}

TEST_F(TableWizard, ChangingTheShapeDropsAnOpenEditButOkKeepsIt)
{
    type("Columns", QStringLiteral("2"));
    ASSERT_TRUE(openCell(0, 0, QStringLiteral("lost")));
    // Typing a row count reshapes the grid and closes the open edit without storing it, so "lost"
    // does not appear in the table below.
    type("Rows", QStringLiteral("1"));
    EXPECT_FALSE(grid().cellEdit());
    // This edit is still open when OK is pressed; OK stores it first, so "kept" lands in the
    // second cell.
    ASSERT_TRUE(openCell(0, 1, QStringLiteral("kept")));
    EXPECT_EQ(okText(), QStringLiteral("<TABLE>\r\n<TR><TD></TD><TD>kept</TD></TR>\r\n</TABLE>\r\n"));
}

TEST_F(TableWizard, ADoubleClickOnAnotherCellKeepsTheOpenEdit)
{
    type("Rows", QStringLiteral("1"));
    type("Columns", QStringLiteral("2"));
    // The first edit is left open without Enter, so the double click on the next cell is what has
    // to store it.
    ASSERT_TRUE(openCell(0, 0, QStringLiteral("first")));
    ASSERT_TRUE(editCell(0, 1, QStringLiteral("second")));
    EXPECT_EQ(grid().texts(), (QList<QStringList>{{QStringLiteral("first"), QStringLiteral("second")}}));
}

TEST_F(TableWizard, CountsOverTwoHundredAreShownAsTwoHundred)
{
    type("Rows", QStringLiteral("250"));
    type("Columns", QStringLiteral("1"));
    const QString table = okText();
    EXPECT_EQ(table.count(QStringLiteral("<TR>")), 200);
    // The box is read after OK, which has cut the typed 250 down to 200 and written that back.
    EXPECT_EQ(box("Rows").currentText(), QStringLiteral("200"));
}

TEST_F(TableWizard, QuickGivesTheSkeletonWithoutAQuestion)
{
    // The typed row count has no effect on the result, since Quick gives its fixed table, and the
    // change raises no question.
    type("Rows", QStringLiteral("2"));
    click(wizard, QStringLiteral("&Quick"));
    EXPECT_TRUE(t.ui.messages.isEmpty());
    EXPECT_EQ(wizard.dialogResult(), (TagPair{QuickTable, QString()}));
}

TEST_F(TableWizard, PreviewKeepsAnOpenEdit)
{
    type("Rows", QStringLiteral("1"));
    type("Columns", QStringLiteral("1"));
    ASSERT_TRUE(openCell(0, 0, QStringLiteral("x")));
    // Declared outside the callbacks because the preview window is closed by the time its text is
    // compared.
    QString shown;
    whileModal([&] { click(wizard, QStringLiteral("&Preview")); },
               [&](QWidget& preview) {
                   shown = child<QPlainTextEdit>(preview, QString()).toPlainText();
                   // The click on Preview returns only after the preview window is closed.
                   preview.close();
               });
    // The text edit returns its lines separated by a bare line feed, unlike the carriage return
    // and line feed pairs in the table text itself.
    EXPECT_EQ(shown, QStringLiteral("<TABLE>\n<TR><TD>x</TD></TR>\n</TABLE>\n"));
    EXPECT_FALSE(grid().cellEdit());
}

TEST(TableWizardLauncher, RunsThroughRunInsertWizard)
{
    TestEditor t;
    t.openWindow(QStringLiteral("before after"));
    // Position 7 is just behind "before ", so the table lands between the two words.
    t.pane().setSelStart(7);
    bool inserted = false;
    whileModal([&] { inserted = RunInsertWizard(t.editor, [&] { return runTableWizard(t.editor, nullptr); }); },
               [](QWidget& wizard) { click(wizard, QStringLiteral("&Quick")); });
    EXPECT_TRUE(inserted);
    EXPECT_EQ(t.pane().text(), QStringLiteral("before ") + QuickTable + QStringLiteral("after"));
}

} // namespace
