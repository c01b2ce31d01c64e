/*
 * Checks that unsaved text survives a killed editor. The first fixture follows one editor: typing
 * starts a timer for the window's slot, the timer's end writes a recovery file, and saving,
 * closing or a clean exit removes it. The second fixture lays out the folder of a dead editor and
 * runs the offer, which takes those files over into the running session and then reopens, deletes
 * or keeps them. Whether a folder is offered depends on its lock file, which must name a process
 * that no longer runs or belongs to an earlier boot.
 */
#include "core/base/recovery/recoveryfile.h"
#include "core/base/recovery/recoverykeeper.h"
#include "core/base/recovery/recoverysession.h"
#include "core/documents/documentwindows.h"
#include "core/documents/recoveryoffer.h"
#include "core/documents/savedocument.h"
#include "coreapplication.h"
#include "qstringprinter.h"
#include "testeditor.h"

#include <QDir>
#include <QFile>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

// A mask of the read and write bits that must all be clear on a recovery file.
constexpr QFileDevice::Permissions AnyoneButTheOwner{QFileDevice::ReadGroup | QFileDevice::WriteGroup
                                                     | QFileDevice::ReadOther | QFileDevice::WriteOther};

// A timer's time is up, without waiting for it.
void fire(QTimer* timer)
{
    // A fatal assertion leaves only this helper, not the calling test, but it does keep a null
    // timer from reaching the call below.
    ASSERT_TRUE(timer);
    // QTimer's timeout is a private signal that other code cannot emit, so it is invoked by name.
    // The direct connection runs the keeper's handler before this returns, so callers can check
    // the disk at once.
    QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
}

class Recovery : public ::testing::Test
{
protected:
    Recovery()
    {
        ensureApplication();
        // Recovery stays off until a folder is set; a plain TestEditor has none, as
        // IsOffWithoutAFolder shows.
        keeper().setRecoveryFolder(defaultRecoveryFolder());
    }

    RecoveryKeeper& keeper() { return t.state.recovery; }
    // Reads back what is on disk, not the keeper's memory, so a comparison with a record also
    // covers the file format.
    std::optional<RecoveryRecord> written(int slot) { return readRecoveryFile(TestHome::read(keeper().fileOf(slot))); }
    bool fileExists(int slot) { return QFile::exists(keeper().fileOf(slot)); }

    TestEditor t;
};

TEST_F(Recovery, AChangedWindowIsWrittenOnceItsChangesPause)
{
    DocumentWindow& window = t.openWindow("<p>", "/home/ann/page.htm");
    window.lineEnds = LineEndStyle::Lf;
    window.encoding = TextEncoding::Windows1252;
    const int slot = window.slot();

    // The caret begins at 0 and moves past what is typed, so "a" and then "b" before "<p>" give
    // the "ab<p>" expected below.
    t.pane().setSelText("a");
    QTimer* timer = keeper().waitingTimer(slot);
    ASSERT_TRUE(timer);
    EXPECT_TRUE(timer->isSingleShot());
    EXPECT_EQ(timer->intervalAsDuration(), RecoveryDelay);
    t.pane().setSelText("b");
    EXPECT_EQ(keeper().waitingTimer(slot), timer); // the same timer, started again
    EXPECT_FALSE(fileExists(slot));                // nothing on disk while typing

    fire(timer);
    EXPECT_FALSE(keeper().waitingTimer(slot));
    EXPECT_EQ(written(slot), (RecoveryRecord{"/home/ann/page.htm", TextEncoding::Windows1252, LineEndStyle::Lf, "ab<p>"}));
    // The unsaved text is for this user's eyes alone.
    EXPECT_EQ(QFile::permissions(keeper().fileOf(slot)) & AnyoneButTheOwner, QFileDevice::Permissions());
}

TEST_F(Recovery, AnUnchangedWindowLeavesNoFile)
{
    const int slot = t.openWindow("text").slot();
    t.pane().setSelText("a");
    // The timer is already waiting when the flag is cleared, so the decision to write must be made
    // when the time is up, not when the typing happened.
    t.state.documents.slot(slot).changed = false;
    fire(keeper().waitingTimer(slot));
    EXPECT_FALSE(fileExists(slot));
}

TEST_F(Recovery, SavingOrClosingTheWindowRemovesItsFile)
{
    const QString page = t.home.path("page.htm");
    const int saved = t.openWindow("saved", page).slot();
    t.pane().setSelText("x");
    // Writes without waiting for the timer, so there is a file on disk for the save to remove.
    keeper().writeNow(saved);
    ASSERT_TRUE(fileExists(saved));
    ASSERT_TRUE(WriteFile(t.editor, page));
    EXPECT_FALSE(fileExists(saved));
    EXPECT_FALSE(keeper().waitingTimer(saved));

    const int closed = t.openWindow("closed").slot();
    t.pane().setSelText("x");
    keeper().writeNow(closed);
    ASSERT_TRUE(fileExists(closed));
    t.ui.answer({Answer::No}); // not saved
    EXPECT_TRUE(CloseActiveWindow(t.editor));
    EXPECT_FALSE(fileExists(closed));
}

TEST_F(Recovery, ACleanExitLeavesNothing)
{
    const int slot = t.openWindow("text").slot();
    t.pane().setSelText("x");
    keeper().writeNow(slot);
    keeper().finish();
    // The session's own folder and its lock must go too, not just the window files.
    EXPECT_TRUE(QDir(defaultRecoveryFolder()).isEmpty());
}

TEST_F(Recovery, IsOffWithoutAFolder)
{
    TestEditor other;
    other.openWindow("text");
    other.pane().setSelText("x");
    EXPECT_FALSE(other.state.recovery.waitingTimer(1));
    OfferRecovery(other.editor);
    EXPECT_TRUE(other.ui.messages.isEmpty());
}

// The files an editor that was killed left behind.
class Offer : public Recovery
{
protected:
    Offer()
    {
        // A child that has exited and been waited for leaves a process id that no longer runs,
        // which is what the lock of a killed editor names. _exit ends the child without running
        // the test program's exit handlers.
        const pid_t child = ::fork();
        if (child == 0)
            ::_exit(0);
        ::waitpid(child, nullptr, 0);
        stale = defaultRecoveryFolder() + QString::number(child) + QStringLiteral("-dead/");
        TestHome::write(stale + LockFileName, QByteArray::number(child) + "\n\n\n");
        TestHome::write(page, "<p>on disk</p>\n");
        TestHome::write(stale + "window-1.qhr", recoveryFileBytes(untitled));
        TestHome::write(stale + "window-3.qhr", recoveryFileBytes(opened));
        // Cannot be read as a record, so the questions count 2 documents although three window
        // files lie here.
        TestHome::write(stale + "window-4.qhr", "damaged");
        // Takes slot 1, so recovered windows begin at slot 2.
        t.openWindow("first");
    }

    // What the person is asked, and in which order.
    static Message question(const QString& text, Answer defaultButton)
    {
        return {text, ProgramTitle, MessageIcon::Question, MessageButtons::YesNo, defaultButton};
    }
    QStringList sessionFiles() { return QDir(keeper().session().folder()).entryList(QDir::Files, QDir::Name); }

    QString stale;
    // Must stay declared before the record "opened", which copies this path when it is
    // initialized; members are initialized in the order of their declaration.
    const QString page = t.home.path("page.htm");
    const RecoveryRecord untitled{"Untitled.htm", TextEncoding::Utf8, LineEndStyle::CrLf, "<b>new\r\n</b>"};
    const RecoveryRecord opened{page, TextEncoding::Windows1252, LineEndStyle::Lf, "<p>typed \u00e9</p>\r\n"};
};

TEST_F(Offer, YesReopensEachAsAChangedWindowUnderItsOwnName)
{
    t.ui.answer({Answer::Yes});
    OfferRecovery(t.editor);

    EXPECT_EQ(t.ui.messages, QList<Message>{question("Recover 2 unsaved documents?", Answer::Yes)});
    ASSERT_EQ(t.state.documents.openCount(), 3);
    // Slots are given anew in file order: window-1 of the dead editor becomes slot 2 and window-3
    // becomes slot 3.
    for (const auto& [slot, record] : {std::pair{2, untitled}, std::pair{3, opened}}) {
        DocumentWindow& window = *t.state.documents.window(slot);
        EXPECT_EQ(window.caption(), record.path);
        EXPECT_EQ(window.visiblePane().text(), record.text);
        EXPECT_EQ(window.encoding, record.encoding);
        EXPECT_EQ(window.lineEnds, record.lineEnds);
        EXPECT_TRUE(t.changed(slot));
        EXPECT_EQ(written(slot), record); // kept safe again at once, in this editor's session
    }
    EXPECT_TRUE(isUntitled(*t.state.documents.window(2)));
    // Recovering puts the typed text in a window only; the page on disk changes when the person
    // saves.
    EXPECT_EQ(TestHome::read(page), "<p>on disk</p>\n");
    // The damaged file is the third one taken over, after window-1 and window-3. It is set aside
    // under a new name and not deleted, so its bytes can still be looked at.
    EXPECT_EQ(sessionFiles(), (QStringList{"adopted-3.qhr.damaged", LockFileName, "window-2.qhr", "window-3.qhr"}));
    EXPECT_FALSE(QDir(stale).exists());
}

TEST_F(Offer, NoDeletesThemAfterASecondQuestion)
{
    t.ui.answer({Answer::No, Answer::Yes});
    OfferRecovery(t.editor);

    // The default button changes from Yes to No, so pressing Enter twice does not delete anything.
    EXPECT_EQ(t.ui.messages, (QList<Message>{question("Recover 2 unsaved documents?", Answer::Yes),
                                             question("Delete 2 unsaved documents for good? This cannot be undone.", Answer::No)}));
    EXPECT_EQ(t.state.documents.openCount(), 1);
    EXPECT_EQ(sessionFiles(), (QStringList{"adopted-3.qhr.damaged", LockFileName}));
}

TEST_F(Offer, ASecondNoKeepsThemForTheNextStart)
{
    t.ui.answer({Answer::No, Answer::No});
    OfferRecovery(t.editor);
    EXPECT_EQ(t.state.documents.openCount(), 1);
    // Must give up the session without removing the files the person kept. A lock still naming
    // this running process would stop the next editor from offering them.
    keeper().finish();
    // Fetched before the second editor exists, because the default folder moves with the newest
    // test home.
    const QString folder = defaultRecoveryFolder();

    TestEditor next; // a home of its own, the same recovery folder
    next.state.recovery.setRecoveryFolder(folder);
    next.ui.answer({Answer::Yes});
    OfferRecovery(next.editor);
    EXPECT_EQ(next.ui.messageTexts(), QStringList{"Recover 2 unsaved documents?"});
    EXPECT_EQ(next.state.documents.openCount(), 2);
}

TEST_F(Offer, OneFileIsOneDocument)
{
    QFile::remove(stale + "window-3.qhr");
    t.ui.answer({Answer::No, Answer::Yes});
    OfferRecovery(t.editor);
    EXPECT_EQ(t.ui.messageTexts(), (QStringList{"Recover 1 unsaved document?",
                                                "Delete 1 unsaved document for good? This cannot be undone."}));
}

TEST_F(Offer, TheFilesOfARunningEditorAreNotOffered)
{
    // Process 1 runs as long as the system does, and its full identity, boot included, marks the
    // folder as in use.
    TestHome::write(stale + LockFileName, lockFileBytes(*processIdentity(1)));
    OfferRecovery(t.editor);
    EXPECT_TRUE(t.ui.messages.isEmpty());
    EXPECT_TRUE(QFile::exists(stale + "window-3.qhr"));
}

// After a reboot the crashed editor's process id belongs to a process that runs, though not
// to the editor: its lock names it by its id alone, or with the boot before.
TEST_F(Offer, TheFilesOfAnEditorBeforeARebootAreOffered)
{
    ProcessIdentity beforeReboot = *processIdentity(1);
    // The process id still matches a live process, so only the comparison of boots can show that
    // this lock is stale.
    beforeReboot.bootId = "00000000-0000-0000-0000-000000000000";
    for (const QByteArray& lock : {QByteArray("1\n"), lockFileBytes(beforeReboot)}) {
        SCOPED_TRACE(lock.toStdString());
        // Each pass has a home and recovery folder of its own. The fixture's two documents are
        // therefore not counted, and the question names 1.
        TestEditor next;
        next.state.recovery.setRecoveryFolder(defaultRecoveryFolder());
        TestHome::write(defaultRecoveryFolder() + "1-crashed/" + LockFileName, lock);
        TestHome::write(defaultRecoveryFolder() + "1-crashed/window-1.qhr", recoveryFileBytes(untitled));
        next.ui.answer({Answer::Yes});
        OfferRecovery(next.editor);
        EXPECT_EQ(next.ui.messageTexts(), QStringList{"Recover 1 unsaved document?"});
        EXPECT_EQ(next.state.documents.openCount(), 1);
    }
}

} // namespace
