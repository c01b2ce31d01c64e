/*
 * Checks that WriteWholeFile replaces a file's text without losing its other names, owner, group
 * or mode, and that it explains a refusal. An empty result means success; otherwise it is the
 * path, a colon and the reason. The tests prepare files in a folder of the test home, write, and
 * look at the outcome with stat. Permission bits do not hold back the superuser, so cases that
 * depend on them write through asOrdinaryUser.
 */
#include "core/base/files/wholefile.h"

#include "namedpipe.h"
#include "ordinaryuser.h"
#include "testhome.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

// A group the ordinary user shares with the page's owner in a shared folder.
constexpr gid_t SharedGroupId = 4242;

struct stat statusOf(const QString& path)
{
    // Zeroed first, so a path that stat cannot reach gives mode 0 and inode 0 instead of random
    // values.
    struct stat status {};
    ::stat(QFile::encodeName(path).constData(), &status);
    return status;
}

void setMode(const QString& path, mode_t mode)
{
    ::chmod(QFile::encodeName(path).constData(), mode);
}

void setOwner(const QString& path, uid_t owner, gid_t group)
{
    // A failed ASSERT leaves only this helper; the calling test runs on, marked as failed.
    ASSERT_EQ(::chown(QFile::encodeName(path).constData(), owner, group), 0);
}

mode_t modeOf(const QString& path)
{
    // Drops the file type and keeps the permission, set-id and sticky bits, so 0100640 becomes
    // 0640.
    return statusOf(path).st_mode & 07777;
}

class WholeFile : public ::testing::Test
{
protected:
    // The folder is built from home, so home has to stay declared before it.
    WholeFile() : folder(home.path(QStringLiteral("web/")))
    {
        QDir().mkpath(folder);
        letOthersThrough(home.path(QString()));
    }

    TestHome home;
    const QString folder;
};

TEST_F(WholeFile, AHardLinkedFileIsWrittenInPlaceSoEveryNameHasTheNewText)
{
    const QString page = folder + "index.htm";
    const QString other = folder + "home.htm";
    // The old text is longer so that writing in place without cutting the file would leave a
    // visible tail.
    TestHome::write(page, "the old text, longer than the new one");
    ASSERT_EQ(::link(QFile::encodeName(page).constData(), QFile::encodeName(other).constData()), 0);

    EXPECT_EQ(WriteWholeFile(page, "new text"), QString());

    EXPECT_EQ(TestHome::read(page), "new text");
    EXPECT_EQ(TestHome::read(other), "new text");
    // One inode with two names rules out a new file renamed over the page, which would leave the
    // other name with the old text.
    EXPECT_EQ(statusOf(page).st_ino, statusOf(other).st_ino);
    EXPECT_EQ(statusOf(page).st_nlink, 2u);
}

TEST_F(WholeFile, AFileOfAnotherOwnerKeepsItsOwnerAndGroup)
{
    if (!runsAsSuperuser())
        GTEST_SKIP() << "only the superuser can give a file to another user";
    // Saved by the superuser: the page stays its owner's.
    const QString page = folder + "theirs.htm";
    TestHome::write(page, "old");
    setOwner(page, OrdinaryUserId, OrdinaryGroupId);
    EXPECT_EQ(WriteWholeFile(page, "new"), QString());
    EXPECT_EQ(TestHome::read(page), "new");
    EXPECT_EQ(statusOf(page).st_uid, OrdinaryUserId);
    EXPECT_EQ(statusOf(page).st_gid, OrdinaryGroupId);

    // A shared group folder: a member of the group saves another member's page.
    const QString shared = home.path(QStringLiteral("shared/"));
    QDir().mkpath(shared);
    setOwner(shared, 0, SharedGroupId);
    setMode(shared, 0775);
    const QString common = shared + "common.htm";
    TestHome::write(common, "old");
    setOwner(common, 0, SharedGroupId);
    setMode(common, 0664);
    // The writer gets in by the group bits of 0664 alone and could not give a new file to user 0,
    // so the owner survives only if the existing file is written.
    EXPECT_TRUE(asOrdinaryUser([&] { return WriteWholeFile(common, "new").isEmpty(); }, {SharedGroupId}));
    EXPECT_EQ(TestHome::read(common), "new");
    EXPECT_EQ(statusOf(common).st_uid, 0u);
    EXPECT_EQ(statusOf(common).st_gid, SharedGroupId);
    EXPECT_EQ(modeOf(common), mode_t(0664));
}

TEST_F(WholeFile, AWritableFileInAReadOnlyFolderIsWrittenInPlace)
{
    const QString page = folder + "index.htm";
    TestHome::write(page, "old");
    if (runsAsSuperuser())
        setOwner(page, OrdinaryUserId, OrdinaryGroupId);
    // Nobody but the superuser can add or rename entries in a 0555 folder, so a temporary file
    // beside the page is impossible.
    setMode(folder, 0555);
    const bool written = asOrdinaryUser([&] { return WriteWholeFile(page, "new").isEmpty(); });
    // Put back before any check, since entries of a folder without write permission cannot be
    // removed either.
    setMode(folder, 0755);
    EXPECT_TRUE(written);
    EXPECT_EQ(TestHome::read(page), "new");
    // Hidden names are listed too, so that a leftover temporary file would show.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"index.htm"});
}

TEST_F(WholeFile, AFileKeepsItsModeUnlessOneIsGivenAndALinkIsWrittenThrough)
{
    const QString page = folder + "private.htm";
    TestHome::write(page, "old");
    setMode(page, 0640);
    EXPECT_EQ(WriteWholeFile(page, "kept"), QString());
    EXPECT_EQ(modeOf(page), mode_t(0640));
    // A given mode also applies to a file that exists: 0640 becomes 0600.
    EXPECT_EQ(WriteWholeFile(page, "given", PrivateFileMode), QString());
    EXPECT_EQ(modeOf(page), mode_t(0600));
    const QString fresh = folder + "fresh.htm";
    EXPECT_EQ(WriteWholeFile(fresh, "new", PrivateFileMode), QString());
    EXPECT_EQ(modeOf(fresh), mode_t(0600));

    const QString link = folder + "link.htm";
    ASSERT_TRUE(QFile::link(page, link));
    EXPECT_EQ(WriteWholeFile(link, "through"), QString());
    // Renaming a new file over the link would have turned it into a regular file and left its
    // target with the old text.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(TestHome::read(page), "through");
}

TEST_F(WholeFile, ARefusedWriteNamesTheFileAndLeavesWhatIsThere)
{
    const QString missing = folder + "gone/index.htm";
    // The missing parent folder is not created on the way.
    EXPECT_EQ(WriteWholeFile(missing, "x"), missing + ": No such file or directory");

    const NamedPipe pipe(folder + "pipe.htm");
    EXPECT_EQ(WriteWholeFile(pipe.path(), "x"), pipe.path() + ": Not a regular file");
    EXPECT_TRUE(S_ISFIFO(statusOf(pipe.path()).st_mode));

    const QString readOnly = folder + "read-only.htm";
    TestHome::write(readOnly, "old");
    if (runsAsSuperuser())
        setOwner(readOnly, OrdinaryUserId, OrdinaryGroupId);
    // Takes write permission from the owner too, so the refusal comes from the file's own mode.
    setMode(readOnly, 0444);
    EXPECT_TRUE(asOrdinaryUser([&] { return WriteWholeFile(readOnly, "new") == readOnly + ": Permission denied"; }));
    EXPECT_EQ(TestHome::read(readOnly), "old");
}

} // namespace
