#include "core/base/recovery/recoverysession.h"

#include "namedpipe.h"
#include "qstringprinter.h"
#include "testhome.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>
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

unsigned modeOf(const QString& path)
{
    struct stat status {};
    ::stat(QFile::encodeName(path).constData(), &status);
    return status.st_mode & 07777;
}

QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

// The lock a running process would write, as this process reads its identity.
QByteArray lockOf(qint64 pid)
{
    return lockFileBytes(*processIdentity(pid));
}

TEST(RecoveryLock, HoldsAProcessIdWithItsBootAndStartTime)
{
    const struct
    {
        QByteArray bytes;
        std::optional<ProcessIdentity> identity;
    } cases[] = {
        {"4711\nboot\n123\n", ProcessIdentity{4711, "boot", "123"}},
        {"4711\n\n\n", ProcessIdentity{4711, "", ""}},
        {"4711\n", std::nullopt}, {"4711", std::nullopt}, {"", std::nullopt}, {"\n", std::nullopt},
        {"0\nboot\n1\n", std::nullopt}, {"-5\nboot\n1\n", std::nullopt}, {" 12\nboot\n1\n", std::nullopt},
        {"12\nboot\n1x\n", std::nullopt}, {"12\nboot\n1", std::nullopt}, {"12\nboot\n1\n\n", std::nullopt},
        {"1234567890123456789\nboot\n1\n", std::nullopt}, {"12\n" + QByteArray(65, 'b') + "\n1\n", std::nullopt},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.bytes.toStdString());
        EXPECT_EQ(lockIdentity(each.bytes), each.identity);
    }
    const ProcessIdentity own = *processIdentity(::getpid());
    EXPECT_EQ(lockIdentity(lockFileBytes(own)), own);
}

TEST(RecoveryLock, AProcessIsKnownByItsIdBootAndStartTime)
{
    EXPECT_TRUE(processRunning(::getpid()));
    EXPECT_TRUE(processRunning(1)); // running, though this process may not signal it
    EXPECT_FALSE(processRunning(deadProcessId()));
    EXPECT_FALSE(processRunning(0));
    EXPECT_FALSE(processRunning(-1));
    EXPECT_EQ(processIdentity(deadProcessId()), std::nullopt);

    const ProcessIdentity own = *processIdentity(::getpid());
    const ProcessIdentity init = *processIdentity(1);
    EXPECT_FALSE(own.bootId.isEmpty());
    EXPECT_EQ(own.bootId, init.bootId);
    EXPECT_NE(own.startTime, init.startTime);
    // A program name may hold blanks and brackets.
    EXPECT_EQ(startTimeInStat("42 (a) b (c) S 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 9876 19 20"), "9876");
    EXPECT_EQ(startTimeInStat("42 (short) S 1 2"), QByteArray());
    EXPECT_EQ(startTimeInStat("no name"), QByteArray());
}

TEST(RecoveryLock, ASessionRunsOnlyWhileItsLockProvesALiveEditor)
{
    TestHome home;
    const QString root = home.path("recovery/");
    const QString own = writeSession(root, "own", lockOf(::getpid()), {});
    EXPECT_TRUE(sessionRunning(own, own));
    // Another process that runs, named as it is: its lock proves it.
    EXPECT_TRUE(sessionRunning(writeSession(root, "init", lockOf(1), {}), own));
    // A live process that is not the one the lock was written by, as after a reboot or once the
    // ids have come round: the lock names it by its id alone, or with another start or boot.
    ProcessIdentity otherStart = *processIdentity(1);
    otherStart.startTime += '0';
    ProcessIdentity otherBoot = *processIdentity(1);
    otherBoot.bootId = "00000000-0000-0000-0000-000000000000";
    EXPECT_FALSE(sessionRunning(writeSession(root, "id only", "1\n", {}), own));
    EXPECT_FALSE(sessionRunning(writeSession(root, "other start", lockFileBytes(otherStart), {}), own));
    EXPECT_FALSE(sessionRunning(writeSession(root, "other boot", lockFileBytes(otherBoot), {}), own));
    ProcessIdentity dead = *processIdentity(::getpid());
    dead.pid = deadProcessId();
    EXPECT_FALSE(sessionRunning(writeSession(root, "dead", lockFileBytes(dead), {}), own));
    EXPECT_FALSE(sessionRunning(writeSession(root, "no lock", QByteArray(), {}), own));
    EXPECT_FALSE(sessionRunning(writeSession(root, "damaged", "12x", {}), own));
    // This process's id in a lock it did not write: an editor that died before the id came round.
    EXPECT_FALSE(sessionRunning(writeSession(root, "reused", lockOf(::getpid()), {}), own));
    // A named pipe in a lock's place is not waited on.
    const NamedPipe pipe(root + "pipe/" + LockFileName);
    EXPECT_FALSE(sessionRunning(root + "pipe/", own));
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
    EXPECT_EQ(TestHome::read(folder + LockFileName), lockOf(::getpid()));
    // Only this user may look into them.
    for (const QString& privateFolder : {home.path("state/"), home.path("state/quorbel-html/"), defaultRecoveryFolder(), folder})
        EXPECT_EQ(modeOf(privateFolder), 0700u) << privateFolder.toStdString();
    EXPECT_EQ(modeOf(folder + LockFileName), 0600u);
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
    const QString running = writeSession(root, "1-running", lockOf(1), {"window-1.qhr"});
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
