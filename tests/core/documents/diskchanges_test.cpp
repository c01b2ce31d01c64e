#include "core/base/commands/buttonkeys.h"
#include "core/base/files/filewatch.h"
#include "core/documents/diskchanges.h"
#include "core/documents/documentwindows.h"
#include "core/documents/opendocument.h"
#include "core/documents/savedocument.h"
#include "core/documents/undo.h"
#include "coreapplication.h"
#include "testeditor.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>

using namespace qhtml;
using namespace qhtml::test;

namespace {

// Another program's hand in the page's file.
class DiskChanges : public ::testing::Test
{
protected:
    DiskChanges()
    {
        t.state.settings.SaveBackup = false;
        TestHome::write(page, "<p>read</p>\r\n");
        EXPECT_TRUE(OpenFile(t.editor, page));
    }

    // The person types into the window.
    void type(const QString& text)
    {
        t.pane().setSelStart(0);
        t.pane().typeText(text);
    }
    // As a second editor or version control saves: a new file renamed over the old one.
    void replaceOnDisk(const QByteArray& bytes)
    {
        const QString other = page + QStringLiteral(".other");
        TestHome::write(other, bytes);
        ASSERT_EQ(std::rename(QFile::encodeName(other).constData(), QFile::encodeName(page).constData()), 0);
    }
    Message changedQuestion(Answer defaultButton) const
    {
        return {ChangedOnDiskQuestion(page), ProgramTitle, MessageIcon::Exclamation, MessageButtons::YesNo,
                defaultButton, {ReloadButton, KeepTextButton}};
    }

    TestEditor t;
    const QString page = t.home.path(QStringLiteral("web/index.htm"));
};

TEST_F(DiskChanges, ASaveAsksBeforeItWritesOverAnotherProgramsChange)
{
    const Message question{ChangedBeforeSaveQuestion(page), ProgramTitle, MessageIcon::Exclamation,
                           MessageButtons::YesNoCancel, Answer::Cancel, {SaveAnywayButton, ReloadButton}};
    type(QStringLiteral("mine "));
    replaceOnDisk("<p>theirs</p>\r\n");

    // Cancel writes nothing.
    t.ui.answer({Answer::Cancel});
    SaveActive(t.editor);
    EXPECT_EQ(t.ui.messages, QList<Message>{question});
    EXPECT_EQ(TestHome::read(page), "<p>theirs</p>\r\n");
    EXPECT_TRUE(t.changed(1));

    // Saving anyway writes the window's text, and the next save asks nothing.
    t.ui.messages.clear();
    t.ui.answer({Answer::Yes});
    SaveActive(t.editor);
    EXPECT_EQ(TestHome::read(page), "mine <p>read</p>\r\n");
    EXPECT_FALSE(t.changed(1));
    type(QStringLiteral("more "));
    SaveActive(t.editor);
    EXPECT_EQ(t.ui.messages, QList<Message>{question});
}

TEST_F(DiskChanges, ReloadingTakesTheFileAndUndoGivesTheWindowsTextBack)
{
    type(QStringLiteral("mine "));
    TestHome::write(page, "<p>written over, in place</p>\n");
    t.ui.answer({Answer::No});
    SaveActive(t.editor);

    EXPECT_EQ(TestHome::read(page), "<p>written over, in place</p>\n");
    EXPECT_EQ(t.pane().text(), QStringLiteral("<p>written over, in place</p>\r\n"));
    EXPECT_EQ(t.state.documents.window(1)->lineEnds, LineEndStyle::Lf);
    EXPECT_FALSE(t.changed(1));
    EXPECT_EQ(t.state.frame.changeLabel(), ChangeState::UnChanged);
    UndoLast(t.editor);
    EXPECT_EQ(t.pane().text(), QStringLiteral("mine <p>read</p>\r\n"));
}

TEST_F(DiskChanges, TheWindowSaysSoOnceWhenItGetsTheFocus)
{
    CheckDiskChanges(t.editor);
    EXPECT_TRUE(t.ui.messages.isEmpty());

    // An unchanged window: reloading is the first choice.
    replaceOnDisk("<p>theirs</p>\r\n");
    t.ui.answer({Answer::Yes});
    CheckDiskChanges(t.editor);
    EXPECT_EQ(t.ui.messages, QList<Message>{changedQuestion(Answer::Yes)});
    EXPECT_EQ(t.pane().text(), QStringLiteral("<p>theirs</p>\r\n"));
    EXPECT_FALSE(t.changed(1));

    // A changed window: keeping its text is the first choice, and then it stays changed. The
    // change is told once, and the save that follows writes without asking.
    t.ui.messages.clear();
    type(QStringLiteral("mine "));
    replaceOnDisk("<p>theirs again</p>\r\n");
    t.ui.answer({Answer::No});
    CheckDiskChanges(t.editor);
    CheckDiskChanges(t.editor);
    EXPECT_EQ(t.ui.messages, QList<Message>{changedQuestion(Answer::No)});
    EXPECT_TRUE(t.changed(1));
    SaveActive(t.editor);
    EXPECT_EQ(TestHome::read(page), "mine <p>theirs</p>\r\n");
    EXPECT_EQ(t.ui.messages.size(), 1);
}

TEST_F(DiskChanges, AFileDeletedOrMovedIsToldAndSavingWritesItAgain)
{
    ASSERT_TRUE(QFile::rename(page, page + QStringLiteral(".moved")));
    CheckDiskChanges(t.editor);
    EXPECT_EQ(t.ui.messages, (QList<Message>{{GoneFromDiskMessage(page), ProgramTitle, MessageIcon::Exclamation}}));
    // The window's text is all there is of the page now: closing it would ask.
    EXPECT_TRUE(t.changed(1));
    SaveActive(t.editor);
    EXPECT_EQ(TestHome::read(page), "<p>read</p>\r\n");
    EXPECT_EQ(t.ui.messages.size(), 1);
    CheckDiskChanges(t.editor);
    EXPECT_EQ(t.ui.messages.size(), 1);
}

TEST_F(DiskChanges, TheWatchFollowsTheOpenFilesAndTheirReplacements)
{
    ensureApplication();
    FileWatch& watch = t.state.fileWatch;
    watch.turnOn();
    EXPECT_EQ(watch.watched(), QStringList{page});
    QStringList seen;
    QEventLoop loop;
    QObject::connect(&watch, &FileWatch::fileChanged, &loop, [&](const QString& path) {
        seen << path;
        loop.quit();
    });
    // Waits for the change to be seen, for a while at most.
    const auto waitForChange = [&] {
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        loop.exec();
    };
    replaceOnDisk("<p>theirs</p>\r\n");
    waitForChange();
    EXPECT_EQ(seen, QStringList{page});
    // The new file under the name is watched in its turn.
    TestHome::write(page, "<p>changed again</p>\r\n");
    waitForChange();
    EXPECT_EQ(seen, (QStringList{page, page}));

    // Saved under another name, the window's new file is watched; closed, nothing is.
    t.ui.answerFile(t.home.path(QStringLiteral("web/other.htm")));
    SaveAs(t.editor);
    EXPECT_EQ(watch.watched(), QStringList{t.home.path(QStringLiteral("web/other.htm"))});
    CloseActiveWindow(t.editor);
    EXPECT_TRUE(watch.watched().isEmpty());
}

} // namespace
