#include "core/base/files/regularfile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qhtml;

namespace {

QByteArray readAtMostFrom(const QString& path, qint64 limit)
{
    QFile file(path);
    EXPECT_EQ(openRegularFile(file), ReadRefusal::None) << path.toStdString();
    return readAtMost(file, limit);
}

// A file gives what it holds up to the limit, however near its size the limit is.
TEST(ReadAtMost, GivesTheFileUpToTheLimit)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("page.htm"));
    QByteArray held(200000, 'x');
    held[0] = '<';
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly) && out.write(held) == held.size());
    out.close();
    const struct { qint64 limit; qint64 given; } cases[] = {
        {held.size() + 1000, held.size()}, {held.size() + 1, held.size()}, {held.size(), held.size()},
        {held.size() - 1, held.size() - 1}, {10, 10}, {0, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.limit);
        EXPECT_EQ(readAtMostFrom(path, each.limit), held.left(each.given));
    }
}

// A file whose size the file system does not tell (the kernel's own files say 0) is read whole.
TEST(ReadAtMost, ReadsAFileThatTellsNoSizeWhole)
{
    const QByteArray maps = readAtMostFrom(QStringLiteral("/proc/self/maps"), 64 * 1024 * 1024);
    EXPECT_GT(maps.size(), 100);
    EXPECT_TRUE(maps.endsWith('\n'));
    EXPECT_EQ(readAtMostFrom(QStringLiteral("/proc/self/maps"), 100).size(), 100);
}

} // namespace
