/*
 * Drives the find and replace dialogs and the edit keys through the whole main window. The fixture
 * starts the program on a test folder with a scripted interface that keeps the messages; run()
 * issues a command and lets its events through, and dialog() and control() then find what it
 * opened. Tests set up the document with setMarked, work the controls and compare the marked text,
 * where brackets stand for the selection and a bar for the caret, or read the search state.
 */
#include "shippedtags.h"
#include "core/app/appcommands.h"
#include "core/app/startup.h"
#include "core/base/commands/activepane.h"
#include "core/base/commands/commandkeys.h"
#include "core/base/commands/commandtable.h"
#include "core/base/ports/editpane.h"
#include "core/base/program/programstate.h"
#include "markedpane.h"
#include "scriptedui.h"
#include "testhome.h"
#include "ui/app/frmmdi.h"
#include "ui/app/toolwindowregistry.h"
#include "ui/documents/frmnotepad.h"
#include "ui/documents/panewidget.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

class SearchDialogs : public ::testing::Test
{
protected:
    SearchDialogs()
    {
        // The folder is set and filled and the tool windows are registered before startup runs, so
        // they are in place for it.
        state.paths.ProgramFolder = home.programFolder();
        installTagReference(home.programFolder());
        registerToolWindows(window);
        RunStartup(window.editor(), QString());
        QApplication::processEvents();
    }

    void run(const QString& key)
    {
        ProgramCommands().run(window.editor(), key);
        QApplication::processEvents();
    }
    EditPane& pane() { return *ActivePane(window.editor()); }
    // The open dialog of an object name, or nullptr.
    QDialog* dialog(const QString& name)
    {
        // A closed dialog can remain a child of the window until Qt deletes it, so only a visible
        // one counts as open.
        for (auto* found : window.findChildren<QDialog*>(name)) {
            if (found->isVisible())
                return found;
        }
        return nullptr;
    }
    template <class Control>
    Control& control(QDialog* in, const QString& name)
    {
        auto* found = in->findChild<Control*>(name);
        EXPECT_TRUE(found) << name.toStdString();
        return *found;
    }

    // The window is declared last because it is given the state and the interface, which have to
    // be built before it and outlive it.
    TestHome home;
    ProgramState state;
    ScriptedUi ui;
    frmMDI window{state, ui};
};

TEST_F(SearchDialogs, FindStartsFromTheSelectionAndFindsWhatIsTyped)
{
    setMarked(pane(), QStringLiteral("one [two] one two"));
    run(CommandKey::Find);
    QDialog* find = dialog(QStringLiteral("frmFind"));
    ASSERT_TRUE(find);
    EXPECT_EQ(find->windowTitle(), QStringLiteral("Find"));
    auto& box = control<QLineEdit>(find, QStringLiteral("txtFind"));
    auto& findButton = control<QPushButton>(find, QStringLiteral("cmdFind"));
    EXPECT_EQ(box.text(), QStringLiteral("two"));
    EXPECT_TRUE(control<QRadioButton>(find, QStringLiteral("optDown")).isChecked());
    EXPECT_FALSE(control<QCheckBox>(find, QStringLiteral("chkIgnoreTags")).isEnabled());
    EXPECT_FALSE(control<QCheckBox>(find, QStringLiteral("chkAllDocuments")).isEnabled());
    EXPECT_FALSE(control<QPushButton>(find, QStringLiteral("cmdHelp")).isEnabled());

    box.clear();
    EXPECT_FALSE(findButton.isEnabled());
    // Typed in capitals although the page has small letters, as the case is not to matter.
    // Searching the whole document starts from the top, so the word at 0 is found and not the one
    // at 8 that follows the old selection; Find Next then goes on to 8.
    QTest::keyClicks(&box, QStringLiteral("ONE"));
    control<QRadioButton>(find, QStringLiteral("optAllDocument")).click();
    findButton.click();
    QApplication::processEvents();
    EXPECT_EQ(marked(pane()), QStringLiteral("[one] two one two"));
    EXPECT_FALSE(dialog(QStringLiteral("frmFind")));

    run(CommandKey::FindNext);
    EXPECT_EQ(marked(pane()), QStringLiteral("one two [one] two"));
}

TEST_F(SearchDialogs, ReplaceAllReplacesInTheWholeDocumentAndCloses)
{
    setMarked(pane(), QStringLiteral("a-b|-c"));
    run(CommandKey::Replace);
    QDialog* replace = dialog(QStringLiteral("Replace"));
    ASSERT_TRUE(replace);
    EXPECT_TRUE(control<QRadioButton>(replace, QStringLiteral("optAllDocument")).isChecked());
    EXPECT_TRUE(control<QLineEdit>(replace, QStringLiteral("txtReplace")).text().isEmpty());
    auto& replaceAll = control<QPushButton>(replace, QStringLiteral("cmdReplaceAll"));
    EXPECT_FALSE(replaceAll.isEnabled());
    auto& findBox = control<QLineEdit>(replace, QStringLiteral("txtFind"));
    QTest::keyClicks(&findBox, QStringLiteral("-"));
    // Tab from the text to find has to lead to its replacement.
    EXPECT_EQ(findBox.nextInFocusChain(), &control<QLineEdit>(replace, QStringLiteral("txtReplace")));
    QTest::keyClicks(&control<QLineEdit>(replace, QStringLiteral("txtReplace")), QStringLiteral("+"));
    // click() does nothing on a disabled button, so the result also shows that typing a text to
    // find has enabled it.
    replaceAll.click();
    QApplication::processEvents();
    // Both hyphens are replaced, though the caret stood between them, and it ends after the second
    // one, at position 4.
    EXPECT_EQ(marked(pane()), QStringLiteral("a+b+|c"));
    EXPECT_EQ(ui.messageTexts(), QStringList{QStringLiteral("Replaced  2 times....")});
    EXPECT_FALSE(dialog(QStringLiteral("Replace")));
}

TEST_F(SearchDialogs, EscapeKeepsTheTextAndTheCaseAndTheCloseBoxKeepsNothing)
{
    run(CommandKey::Find);
    QDialog* find = dialog(QStringLiteral("frmFind"));
    ASSERT_TRUE(find);
    control<QLineEdit>(find, QStringLiteral("txtFind")).setText(QStringLiteral("kept"));
    control<QCheckBox>(find, QStringLiteral("chkMatchCase")).click();
    // The check box reaches the search state on the click itself, while the dialog is still open.
    EXPECT_TRUE(state.search.MatchCase);
    QTest::keyClick(find, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(dialog(QStringLiteral("frmFind")));
    EXPECT_EQ(state.search.FindText, QStringLiteral("kept"));

    run(CommandKey::Find);
    find = dialog(QStringLiteral("frmFind"));
    ASSERT_TRUE(find);
    EXPECT_EQ(control<QLineEdit>(find, QStringLiteral("txtFind")).text(), QStringLiteral("kept"));
    EXPECT_TRUE(control<QCheckBox>(find, QStringLiteral("chkMatchCase")).isChecked());
    control<QLineEdit>(find, QStringLiteral("txtFind")).setText(QStringLiteral("dropped"));
    // Closing the window differs from Escape: the text entered this time is discarded and the
    // earlier one stays stored.
    find->close();
    QApplication::processEvents();
    EXPECT_EQ(state.search.FindText, QStringLiteral("kept"));
}

TEST_F(SearchDialogs, TheRegularExpressionBoxCountsInBothDialogsAndOneUndoTakesBackTheReplacements)
{
    setMarked(pane(), QStringLiteral("|id=7, id=42"));
    run(CommandKey::Replace);
    QDialog* replace = dialog(QStringLiteral("Replace"));
    ASSERT_TRUE(replace);
    auto& regularExpression = control<QCheckBox>(replace, QStringLiteral("chkRegularExpression"));
    EXPECT_EQ(regularExpression.text(), QStringLiteral("Regular e&xpression"));
    EXPECT_FALSE(regularExpression.isChecked());
    regularExpression.click();
    EXPECT_TRUE(state.search.RegularExpression);
    // Once C++ has read the escapes the pattern is id=(\d+), and \1 in the replacement stands for
    // the captured digits, so id=42 becomes 42 in angle brackets.
    control<QLineEdit>(replace, QStringLiteral("txtFind")).setText(QStringLiteral("id=(\\d+)"));
    control<QLineEdit>(replace, QStringLiteral("txtReplace")).setText(QStringLiteral("<\\1>"));
    control<QPushButton>(replace, QStringLiteral("cmdReplaceAll")).click();
    QApplication::processEvents();
    EXPECT_EQ(marked(pane()), QStringLiteral("<7>, <42>|"));
    // A single undo has to bring back both matches, so the replacements form one undo step.
    run(CommandKey::Undo);
    EXPECT_EQ(pane().text(), QStringLiteral("id=7, id=42"));

    run(CommandKey::Find);
    QDialog* find = dialog(QStringLiteral("frmFind"));
    ASSERT_TRUE(find);
    EXPECT_TRUE(control<QCheckBox>(find, QStringLiteral("chkRegularExpression")).isChecked());
    // A pattern that is none says why and the dialog stays open to mend it.
    control<QLineEdit>(find, QStringLiteral("txtFind")).setText(QStringLiteral("id=(\\d+"));
    control<QPushButton>(find, QStringLiteral("cmdFind")).click();
    QApplication::processEvents();
    // The first message is the count from Replace All, the second the complaint about the unclosed
    // bracket.
    ASSERT_EQ(ui.messages.size(), 2);
    EXPECT_TRUE(ui.messages.at(1).text.startsWith(QStringLiteral("Not a regular expression: ")));
    EXPECT_EQ(dialog(QStringLiteral("frmFind")), find);
}

// Find while the dialog is open starts it afresh from the new selection: one dialog, not two.
TEST_F(SearchDialogs, FindWhileTheDialogIsOpenStartsItAfresh)
{
    setMarked(pane(), QStringLiteral("[ab]cd"));
    run(CommandKey::Find);
    setMarked(pane(), QStringLiteral("ab[cd]"));
    run(CommandKey::Find);
    // A dialog handed to deleteLater() goes only with its deferred delete event, which
    // processEvents() does not deliver here. It is sent by hand because the count below would
    // include hidden dialogs.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QList<QDialog*> dialogs = window.findChildren<QDialog*>(QStringLiteral("frmFind"));
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(control<QLineEdit>(dialogs.first(), QStringLiteral("txtFind")).text(), QStringLiteral("cd"));
}

// The Edit menu's keys reach its commands, not the text control's own: Cut goes through the
// program's clipboard and Delete Current Line through its undo.
TEST_F(SearchDialogs, TheEditKeysRunTheEditCommands)
{
    auto* notePad = qobject_cast<frmNotePad*>(window.mdiArea().activeSubWindow()->widget());
    PaneWidget& widget = notePad->paneWidget();
    setMarked(pane(), QStringLiteral("ab\r\n[cd]\r\nef"));
    // The keys go to the text widget itself, which has bindings of its own. Cutting cd leaves an
    // empty line, Ctrl+Y removes that line, and Ctrl+A selects what remains.
    QTest::keyClick(&widget, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(ui.clipboard, QStringLiteral("cd"));
    QTest::keyClick(&widget, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(marked(pane()), QStringLiteral("ab\r\n|ef"));
    QTest::keyClick(&widget, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(marked(pane()), QStringLiteral("[ab\r\nef]"));
}

} // namespace
