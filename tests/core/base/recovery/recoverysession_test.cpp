#include "core/base/recovery/recoverysession.h"

#include "qstringprinter.h"
#include "testhome.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

// The id of a process that has ended.
qint64 deadProcessId()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// A session folder as another editor leaves it: its lock and its files.
QString writeSession(const QString& root, const QString& name, const QByteArray& lock, const QStringList& files)
{
    const QString folder = root + name + u'/';
    QDir().mkpath(folder);
    if (!lock.isNull())
        TestHome::write(folder + LockFileName, lock);
    for (const QString& file : files)
        TestHome::write(folder + file, file.toUtf8());
    return folder;
}

QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

TEST(RecoveryLock, HoldsAProcessIdAndNothingElse)
{
    const struct
    {
        QByteArray bytes;
        std::optional<qint64> pid;
    } cases[] = {
        {"4711\n", 4711}, {"4711", 4711}, {"", std::nullopt}, {"\n", std::nullopt}, {"0\n", std::nullopt},
        {"-5\n", std::nullopt}, {" 12\n", std::nullopt}, {"12a\n", std::nullopt}, {"12\n\n", std::nullopt},
        {"1234567890123456789\n", std::nullopt},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.bytes.toStdString());
        EXPECT_EQ(lockProcessId(each.bytes), each.pid);
    }
}

TEST(RecoveryLock, OnlyAProcessThatIsGoneIsNotRunning)
{
    EXPECT_TRUE(processRunning(::getpid()));
    EXPECT_TRUE(processRunning(1)); // running, though this process may not signal it
    EXPECT_FALSE(processRunning(deadProcessId()));
    EXPECT_FALSE(processRunning(0));
    EXPECT_FALSE(processRunning(-1));
}

TEST(RecoveryLock, ASessionRunsWhileItsLockNamesAnotherRunningProcess)
{
    TestHome home;
    const QString root = home.path("recovery/");
    const QString own = writeSession(root, "own", QByteArray::number(::getpid()), {});
    EXPECT_TRUE(sessionRunning(own, own));
    EXPECT_TRUE(sessionRunning(writeSession(root, "init", "1\n", {}), own));
    EXPECT_FALSE(sessionRunning(writeSession(root, "dead", QByteArray::number(deadProcessId()), {}), own));
    EXPECT_FALSE(sessionRunning(writeSession(root, "no lock", QByteArray(), {}), own));
    EXPECT_FALSE(sessionRunning(writeSession(root, "damaged", "12x", {}), own));
    // This process's id in a lock it did not write: an editor that died before the id came round.
    EXPECT_FALSE(sessionRunning(writeSession(root, "reused", QByteArray::number(::getpid()), {}), own));
}

TEST(RecoverySession, OpensAFolderOfItsOwnWithItsLock)
{
    TestHome home;
    EXPECT_EQ(defaultRecoveryFolder(), home.path("state/quorbel-html/recovery/"));
    RecoverySession session(defaultRecoveryFolder());
    ASSERT_TRUE(session.open());
    const QString folder = session.folder();
    EXPECT_TRUE(folder.startsWith(defaultRecoveryFolder() + QString::number(::getpid()) + u'-'));
    EXPECT_EQ(entries(defaultRecoveryFolder()), QStringList{folder.section(u'/', -2, -2)});
    EXPECT_EQ(TestHome::read(folder + LockFileName), QByteArray::number(::getpid()) + '\n');
    EXPECT_TRUE(session.open());
    EXPECT_EQ(session.folder(), folder);

    session.close();
    EXPECT_FALSE(QDir(folder).exists());
    EXPECT_FALSE(RecoverySession().open());
}

TEST(RecoverySession, AClosedSessionKeepsTheFilesLeftInIt)
{
    TestHome home;
    RecoverySession session(home.path("recovery/"));
    ASSERT_TRUE(session.open());
    const QString folder = session.folder();
    TestHome::write(folder + "adopted-1.qhr", "kept");
    session.close();
    EXPECT_EQ(entries(folder), QStringList{"adopted-1.qhr"});
}

TEST(RecoverySession, AdoptsTheFilesOfStaleSessionsOnly)
{
    TestHome home;
    const QString root = home.path("recovery/");
    const QString running = writeSession(root, "1-running", "1\n", {"window-1.qhr"});
    const QString dead = writeSession(root, "2-dead", QByteArray::number(deadProcessId()) + '\n',
                                      {"window-1.qhr", "window-4.qhr"});
    const QString unlocked = writeSession(root, "3-unlocked", QByteArray(), {"window-2.qhr", "notes.txt"});
    RecoverySession session(root);

    const QStringList adopted = session.adoptStaleFiles();

    const QString own = session.folder();
    EXPECT_EQ(adopted, (QStringList{own + "adopted-1.qhr", own + "adopted-2.qhr", own + "adopted-3.qhr"}));
    EXPECT_EQ(TestHome::read(own + "adopted-1.qhr"), "window-1.qhr");
    EXPECT_EQ(TestHome::read(own + "adopted-3.qhr"), "window-2.qhr");
    EXPECT_EQ(entries(running), (QStringList{LockFileName, "window-1.qhr"}));
    EXPECT_FALSE(QDir(dead).exists());
    EXPECT_EQ(entries(unlocked), QStringList{"notes.txt"});
    EXPECT_TRUE(session.adoptStaleFiles().isEmpty());
}

} // namespace
