/*
 * Runs four small wizard dialogs through their widgets and checks the tag each one gives. File
 * choices are queued on the TestEditor before the browse button is clicked, since the click
 * consumes the answer at once. The results show how a chosen path is written differently by the
 * dialogs: as a file URL, relative to a folder or as a plain path. The last test goes through the
 * insert command to show that closing the window leaves the document alone.
 */
#include "dialogdriver.h"
#include "core/wizards/wizardcommands.h"
#include "testeditor.h"
#include "ui/wizards/appletdialog.h"
#include "ui/wizards/embeddialog.h"
#include "ui/wizards/metawizarddialog.h"
#include "ui/wizards/sounddialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

// The meta, applet, background sound and embedded document dialogs filled in and confirmed.

namespace {

// Sends keys to a named line edit. It does not clear the field first, so text already there would
// stay.
void type(const QWidget& dialog, const QString& field, const QString& text)
{
    QTest::keyClicks(&child<QLineEdit>(dialog, field), text);
}

TEST(MetaWizardDialog, CopiesAnExampleIntoTheMetaBoxAndGivesIt)
{
    TestEditor t;
    MetaWizardDialog dialog(t.editor);
    dialog.show();
    auto& examples = child<QComboBox>(dialog, QStringLiteral("MetaExamples"));
    EXPECT_EQ(examples.currentText(), QString());
    ASSERT_EQ(examples.count(), 3);
    EXPECT_EQ(examples.itemText(1), QStringLiteral("http-equiv=\"REFRESH\" content=\"20; URL=\" target=\"textarea\""));
    auto& box = child<QPlainTextEdit>(dialog, QStringLiteral("MetaBox"));
    // Puts other text in the box first, so the check after the copy proves that the example
    // replaces the content and is not added to it.
    box.setPlainText(QStringLiteral("replaced"));
    examples.setCurrentIndex(0);
    click(dialog, QStringLiteral("Copy to Meta Box"));
    EXPECT_EQ(box.toPlainText(), MetaExamples.first());
    // Control and End move the caret behind the example; the new line would otherwise be typed
    // into it.
    QTest::keyClick(&box, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClicks(&box, QStringLiteral("x"));
    click(dialog, QStringLiteral("&Done"));
    // The line break typed with Return comes out as a carriage return and line feed in the result.
    EXPECT_EQ(dialog.dialogResult(), (TagPair{MetaExamples.first() + QStringLiteral("\r\nx"), QString()}));
}

TEST(AppletDialog, OkGivesTheElementOfTheFields)
{
    TestEditor t;
    AppletDialog dialog(t.editor);
    dialog.show();
    EXPECT_TRUE(button(dialog, QStringLiteral("None")).isChecked());
    type(dialog, QStringLiteral("JavaName"), QStringLiteral("Clock"));
    // The chosen path appears in the tag as a file URL, next to the typed name in the code
    // attribute.
    t.ui.answerFile(QStringLiteral("/home/ann/Clock.class"));
    click(dialog, QStringLiteral("..."));
    type(dialog, QStringLiteral("Height"), QStringLiteral("100"));
    type(dialog, QStringLiteral("Width"), QStringLiteral("50"));
    type(dialog, QStringLiteral("Attributes"), QStringLiteral("x"));
    click(dialog, QStringLiteral("Middle"));
    click(dialog, QStringLiteral("&Done"));
    // The closing tag is part of the start text here, and the align value keeps the capital of its
    // button.
    EXPECT_EQ(dialog.dialogResult()->StartTag,
              QStringLiteral("<applet code=\"Clock\" src=\"file:///home/ann/Clock.class\" align=Middle height=100 "
                             "width=50 appletspecificattribute=\"x\"></applet>"));
}

TEST(AppletDialog, ACancelledFileDialogChangesNothing)
{
    TestEditor t;
    AppletDialog dialog(t.editor);
    dialog.show();
    // An empty path stands for a cancelled file dialog; the source stays empty and the wizard
    // counts as unchanged.
    t.ui.answerFile(QString());
    click(dialog, QStringLiteral("..."));
    EXPECT_FALSE(dialog.wizardDirty());
    EXPECT_EQ(child<QLineEdit>(dialog, QStringLiteral("Source")).text(), QString());
}

TEST(SoundDialog, OkGivesTheTagOfTheBrowsedSound)
{
    TestEditor t;
    // The sound chosen below lies in this folder, so the tag holds just "tune.mid" and not the
    // full path.
    t.state.settings.PicturesFolder = QStringLiteral("/home/ann/web/");
    SoundDialog dialog(t.editor);
    dialog.show();
    auto& loop = child<QComboBox>(dialog, QStringLiteral("Loop"));
    EXPECT_EQ(loop.currentText(), QString());
    ASSERT_EQ(loop.count(), 11);
    EXPECT_EQ(loop.itemText(0), QStringLiteral("Infinite"));
    EXPECT_EQ(loop.itemText(10), QStringLiteral("10"));
    t.ui.answerFile(QStringLiteral("/home/ann/web/tune.mid"));
    click(dialog, QStringLiteral("..."));
    EXPECT_EQ(t.ui.fileDialogs.first().title, QStringLiteral("Sound ?"));
    // Item 0 reads Infinite in the list but is written as LOOP=INFINITE in the tag.
    loop.setCurrentIndex(0);
    click(dialog, QStringLiteral("&Done"));
    EXPECT_EQ(dialog.dialogResult()->StartTag, QStringLiteral("<BGSOUND SRC=\"tune.mid\" LOOP=INFINITE>"));
}

TEST(EmbedDialog, OkGivesTheTagOfTheFields)
{
    TestEditor t;
    EmbedDialog dialog(t.editor);
    dialog.show();
    t.ui.answerFile(QStringLiteral("/home/ann/a.pdf"));
    click(dialog, QStringLiteral("..."));
    type(dialog, QStringLiteral("Width"), QStringLiteral("200"));
    type(dialog, QStringLiteral("Height"), QStringLiteral("100"));
    click(dialog, QStringLiteral("&OK"));
    // Height comes before width whatever the order of typing, and the path is written in full
    // without a file prefix.
    EXPECT_EQ(dialog.dialogResult()->StartTag, QStringLiteral("<EMBED SRC=\"/home/ann/a.pdf\" HEIGHT=100 WIDTH=200>"));
}

TEST(EmbedDialog, TheCloseBoxAfterChoosingAFileInsertsNothing)
{
    TestEditor t;
    t.openWindow(QStringLiteral("ab"));
    // Connects the command's dialog slot to the real embed dialog, so InsertEmbeddedDocument opens
    // the window that the test then closes.
    t.ui.dialogs.set<Dialog::EmbeddedDocument>([](Editor& editor) { return runEmbedDialog(editor, nullptr); });
    whileModal([&] { EXPECT_FALSE(InsertEmbeddedDocument(t.editor)); }, [&](QWidget& dialog) {
        t.ui.answerFile(QStringLiteral("/home/ann/a.pdf"));
        click(dialog, QStringLiteral("..."));
        // Closing the window counts as a cancel even though a file was chosen, so the command
        // returns false and the pane keeps its text.
        dialog.close();
    });
    EXPECT_EQ(t.pane().text(), QStringLiteral("ab"));
}

} // namespace
