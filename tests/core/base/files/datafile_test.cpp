/*
 * Checks the line-based data files. Reading accepts several encodings and line ends and gives
 * nullopt for what cannot be read, while writing produces UTF-8 with CR LF. DataFiles adds
 * holding: between hold and release its writes stay in memory, yet its own reads already see them.
 */
#include "core/base/files/datafile.h"
#include "namedpipe.h"
#include "testhome.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

// A line end closes a line and does not open another, so the first case gives three lines, with
// the empty one in the middle kept. The byte E9 before a CR is not valid UTF-8, which makes the
// file read as Windows-1252.
TEST(DataFile, ReadsUtf8OrWindows1252WithEitherLineEnd)
{
    struct Case
    {
        const char* name;
        QByteArray bytes;
        QStringList lines;
    };
    const Case cases[] = {
        {"UTF-8 with CR LF", "caf\xC3\xA9\r\n\r\nend\r\n", {QStringLiteral("café"), QString(), QStringLiteral("end")}},
        {"UTF-8 with a byte order mark", "\xEF\xBB\xBFone\r\n", {QStringLiteral("one")}},
        {"Windows-1252", "caf\xE9\r\n\x80uro\r\n", {QStringLiteral("café"), QStringLiteral("€uro")}},
        {"lone line feeds", "a\nb\n", {QStringLiteral("a"), QStringLiteral("b")}},
        {"no line end after the last line", "a\r\nb", {QStringLiteral("a"), QStringLiteral("b")}},
        {"empty", QByteArray(), {}},
    };
    TestHome home;
    const QString path = home.programFolder() + QStringLiteral("data.dat");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestHome::write(path, c.bytes);
        EXPECT_EQ(readDataLines(path), std::optional<QStringList>(c.lines));
    }
    // Distinct from an empty file, which gives a list without lines.
    EXPECT_EQ(readDataLines(home.programFolder() + QStringLiteral("missing.dat")), std::nullopt);
}

TEST(DataFile, ARunawayFileIsReadOnlyToTheLastWholeLineOfItsFirstMegabytes)
{
    TestHome home;
    const QString path = home.programFolder() + QStringLiteral("huge.dat");
    const QByteArray line = QByteArray(999, 'x') + '\n';
    TestHome::write(path, line.repeated(20 * 1024));
    const std::optional<QStringList> lines = readDataLines(path);
    ASSERT_TRUE(lines);
    // Lines are 1000 bytes long, so 4194304 / 1000 gives 4194 whole lines; the 304 bytes of the
    // cut line are dropped.
    EXPECT_EQ(lines->size(), 4 * 1024 * 1024 / line.size());
    EXPECT_EQ(lines->last(), QString(999, u'x'));
}

TEST(DataFile, WritesUtf8WithCrLfAndNeverALineBreakInsideAValue)
{
    TestHome home;
    const QString path = home.programFolder() + QStringLiteral("out.dat");
    ASSERT_TRUE(writeDataLines(path, {QStringLiteral("Änne"), QStringLiteral("two\nlines\r\nhere"), QString()}));
    // Each CR or LF inside a value becomes one space, so a CR LF leaves two. Otherwise one value
    // would read back as several lines.
    EXPECT_EQ(TestHome::read(path), QByteArray("\xC3\x84nne\r\ntwo lines  here\r\n\r\n"));
}

TEST(DataFile, HeldWritesWaitAreReadBackAndAreWrittenOnceReleased)
{
    TestHome home;
    const QString path = home.programFolder() + QStringLiteral("held.dat");
    DataFiles files;
    files.hold();
    ASSERT_TRUE(files.write(path, {QStringLiteral("first")}));
    // Replaces the held first version; only the latest lines reach the disk.
    ASSERT_TRUE(files.write(path, {QStringLiteral("two\nlines"), QStringLiteral("last")}));
    EXPECT_FALSE(QFile::exists(path));
    // The line break is already a space here, just as it would be after reading the file from
    // disk.
    EXPECT_EQ(files.read(path), std::optional<QStringList>({QStringLiteral("two lines"), QStringLiteral("last")}));

    EXPECT_TRUE(files.release());
    EXPECT_EQ(TestHome::read(path), QByteArray("two lines\r\nlast\r\n"));
    ASSERT_TRUE(files.write(path, {QStringLiteral("at once")}));
    EXPECT_EQ(TestHome::read(path), QByteArray("at once\r\n"));
}

TEST(DataFile, AFolderThatDoesNotExistIsAFailedWrite)
{
    TestHome home;
    EXPECT_FALSE(writeDataLines(home.path(QStringLiteral("no/such/folder/out.dat")), {QStringLiteral("x")}));
}

// Opening a pipe with nobody at the other end can block, and /dev/zero never ends, so both must be
// refused before reading starts.
TEST(DataFile, APipeOrADeviceIsNotReadAndNotWaitedFor)
{
    TestHome home;
    const NamedPipe pipe(home.programFolder() + QStringLiteral("tags.dat"));
    EXPECT_EQ(readDataLines(pipe.path()), std::nullopt);
    EXPECT_EQ(readDataLines(QStringLiteral("/dev/zero")), std::nullopt);
    EXPECT_EQ(readDataLines(home.programFolder()), std::nullopt);
    EXPECT_FALSE(writeDataLines(pipe.path(), {QStringLiteral("x")}));
}

} // namespace
