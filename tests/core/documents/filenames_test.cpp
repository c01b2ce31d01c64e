// Which file a save writes and which file an open reads: lower-cased names, a file the save
// dialog did not ask about, relative names, and the process's current folder left alone.
#include "core/app/startup.h"
#include "core/documents/documentwindows.h"
#include "core/documents/filebuttons.h"
#include "core/documents/opendocument.h"
#include "core/documents/savedocument.h"
#include "testeditor.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>

using namespace qhtml;
using namespace qhtml::test;

namespace {

// An editor that lower-cases new file names and writes no backups, with an HTML folder that exists
// on disk.
class FileNames : public ::testing::Test
{
protected:
    FileNames()
    {
        t.state.settings.HtmlFolder = folder;
        t.state.settings.LowercaseFilenames = true;
        t.state.settings.SaveBackup = false;
        QDir().mkpath(folder);
    }

    // An untitled window holding a typed page.
    DocumentWindow& typedPage()
    {
        // The typed text has no line end; saving adds one, hence the "\r\n" in the bytes expected
        // from this page.
        DocumentWindow& window = t.openWindow();
        t.pane().typeText(QStringLiteral("<p>new</p>"));
        return window;
    }

    TestEditor t;
    // Members are initialised in the order they are declared: folder needs t.home and other needs
    // folder, so neither may move above t.
    const QString folder = t.home.path(QStringLiteral("web/"));
    const QString other = folder + QStringLiteral("out.htm");
};

// Each way a new name is chosen in the save dialog, given that name.
struct NewName
{
    const char* name;
    // Queues chosen as the save dialog's answer, then runs the command that opens the dialog.
    std::function<void(TestEditor&, const QString& chosen)> save;
    QList<Answer> answersBefore; // the questions asked before the name is chosen
};

// Closing a changed window first asks whether to save, so that way alone needs a Yes before the
// dialog appears.
const NewName NewNames[] = {
    {"Save As", [](TestEditor& t, const QString& chosen) {
         t.ui.answerFile(chosen);
         SaveAs(t.editor);
     }, {}},
    {"the first save of an untitled window", [](TestEditor& t, const QString& chosen) {
         t.ui.answerFile(chosen);
         SaveActive(t.editor);
     }, {}},
    {"the save question on closing", [](TestEditor& t, const QString& chosen) {
         t.ui.answerFile(chosen);
         CloseActiveWindow(t.editor);
     }, {Answer::Yes}},
};

// The dialog is given Out.htm, which does not exist, so it has nothing to ask. Lower-casing then
// turns the name into out.htm, another page that does exist, and the question has to come from the
// editor.
TEST_F(FileNames, ALowerCasedNameAsksBeforeItReplacesAnotherFile)
{
    for (const NewName& way : NewNames) {
        for (const Answer answer : {Answer::No, Answer::Yes}) {
            SCOPED_TRACE(std::string(way.name) + (answer == Answer::Yes ? ", Yes" : ", No"));
            // Written afresh each round, as the Yes of an earlier round replaced it.
            TestHome::write(other, "another page\r\n");
            t.ui.messages.clear();
            // Kept as a number, because closing may take the window away before the checks.
            const int slot = typedPage().slot();
            // Answers are queued in the order the questions come: first those of the way itself,
            // then the one about replacing.
            for (const Answer before : way.answersBefore)
                t.ui.answer({before});
            t.ui.answer({answer});
            way.save(t, folder + QStringLiteral("Out.htm"));
            ASSERT_FALSE(t.ui.messages.isEmpty());
            // Only the last message is compared, since the closing way has its save question in
            // front of it.
            EXPECT_EQ(t.ui.messages.last(), (Message{ReplaceFileQuestion(other), QStringLiteral("Quorbel HTML"),
                                                     MessageIcon::Exclamation, MessageButtons::YesNo}));
            EXPECT_EQ(TestHome::read(other), answer == Answer::Yes ? QByteArray("<p>new</p>\r\n")
                                                                  : QByteArray("another page\r\n"));
            // After No the text is still unsaved, and the window stays marked as changed even when
            // the way was closing it.
            EXPECT_EQ(t.changed(slot), answer == Answer::No);
        }
    }
}

// The save dialog asked before the person chose a file that exists: that file is the one written,
// under its own name, by every way a name is chosen.
TEST_F(FileNames, AChosenFileThatExistsIsWrittenUnderItsOwnName)
{
    const QString chosen = folder + QStringLiteral("B.htm");
    const QString lowered = folder + QStringLiteral("b.htm");
    for (const NewName& way : NewNames) {
        SCOPED_TRACE(way.name);
        TestHome::write(chosen, "<p>old</p>\r\n");
        // With b.htm out of the way, its existence afterwards would show that the name was lowered
        // after all.
        QFile::remove(lowered);
        t.ui.messages.clear();
        const int slot = typedPage().slot();
        for (const Answer before : way.answersBefore)
            t.ui.answer({before});
        way.save(t, chosen);
        EXPECT_EQ(TestHome::read(chosen), QByteArray("<p>new</p>\r\n"));
        EXPECT_FALSE(QFile::exists(lowered));
        // No question beyond the way's own: the replacement was already agreed to in the dialog.
        EXPECT_EQ(t.ui.messages.size(), way.answersBefore.size());
        // The closing way leaves no open window in the slot, so there is no caption to compare.
        if (const DocumentWindow* window = t.state.documents.window(slot); window && window->isOpen()) {
            EXPECT_EQ(window->caption(), chosen);
        }
    }
    EXPECT_EQ(t.state.frame.recentFiles().value(0), chosen);
}

TEST_F(FileNames, TheDocumentsOwnFileIsReplacedWithoutAQuestion)
{
    TestHome::write(other, "<p>old</p>\r\n");
    ASSERT_TRUE(OpenFile(t.editor, other));
    t.pane().typeText(QStringLiteral("!"));
    // OUT.htm does not exist, so the name is lowered to out.htm. That is the file this window was
    // opened from, and replacing it needs no consent.
    t.ui.answerFile(folder + QStringLiteral("OUT.htm"));
    SaveAs(t.editor);
    EXPECT_TRUE(t.ui.messages.isEmpty());
    // The "!" comes first because the caret stands at the start of a newly opened page.
    EXPECT_EQ(TestHome::read(other), QByteArray("!<p>old</p>\r\n"));
}

TEST_F(FileNames, AFileSavedUnderItsOwnNameKeepsItsCapitals)
{
    const QString page = folder + QStringLiteral("My Page.htm");
    TestHome::write(page, "<p>old</p>\r\n");
    ASSERT_TRUE(OpenFile(t.editor, page));
    t.pane().typeText(QStringLiteral("!"));
    // A plain save picks no new name, so LowercaseFilenames has no say in it.
    SaveActive(t.editor);
    EXPECT_EQ(TestHome::read(page), QByteArray("!<p>old</p>\r\n"));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("my page.htm")));
    EXPECT_EQ(t.state.documents.window(1)->caption(), page);
    EXPECT_FALSE(t.changed(1));
}

TEST_F(FileNames, ARelativeNameBelongsToTheHtmlFolder)
{
    TestHome::write(folder + QStringLiteral("page.htm"), "<p>here</p>\r\n");
    ASSERT_TRUE(OpenFile(t.editor, QStringLiteral("page.htm")));
    EXPECT_EQ(t.state.documents.window(1)->caption(), folder + QStringLiteral("page.htm"));
    typedPage();
    // Writing resolves a bare name in the same way as opening does.
    EXPECT_TRUE(WriteFile(t.editor, QStringLiteral("new.htm")));
    EXPECT_EQ(TestHome::read(folder + QStringLiteral("new.htm")), QByteArray("<p>new</p>\r\n"));
}

TEST_F(FileNames, NothingMovesTheProcesssCurrentFolder)
{
    const QString elsewhere = t.home.path(QStringLiteral("elsewhere"));
    QDir().mkpath(elsewhere);
    QDir::setCurrent(elsewhere);
    // Read back rather than taken from elsewhere, since the system may spell the same folder
    // differently, for instance through a symbolic link.
    const QString current = QDir::currentPath();
    RunStartup(t.editor, QString());
    // Set again after the start, so that the steps below work in this folder whatever the start
    // did to the setting.
    t.state.settings.HtmlFolder = folder;
    TestHome::write(other, "<p>x</p>\r\n");
    t.ui.answerFile(other);
    OpenButton(t.editor);
    t.pane().typeText(QStringLiteral("!"));
    SaveButton(t.editor);
    t.ui.answerFile(QString()); // the untitled window of the start is not saved
    SaveAllButton(t.editor);
    t.ui.answerFile(folder + QStringLiteral("copy.htm"));
    SaveAs(t.editor);
    // Start, open, save, save all and save as have all run by now.
    EXPECT_EQ(QDir::currentPath(), current);
}

} // namespace
