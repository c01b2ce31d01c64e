/*
 * Checks the four-line text form of a project and the functions that carry it between a Project
 * value, raw bytes, the settings and a file on disk. Writing goes from Project to bytes, and
 * reading goes from bytes to a list of up to four strings that may be short, which is then laid
 * over the settings. The tests share one sample project and its exact bytes, so a change to the
 * line order or the line ends shows up in several of them. The last test covers how a project's
 * display name is cut from its path.
 */
#include "core/base/state/appsettings.h"
#include "core/managers/projectfile.h"
#include "testhome.h"

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

// The values stand in the same order as the lines of the file, so this must stay in step with
// SiteBytes below.
const Project Site{QStringLiteral("/home/ann/site/"), QStringLiteral("/home/ann/site/img/"),
                   QStringLiteral("http://www.example.org/"), QStringLiteral("http://www.example.org/img/")};
const QByteArray SiteBytes =
    "/home/ann/site/\r\n/home/ann/site/img/\r\nhttp://www.example.org/\r\nhttp://www.example.org/img/\r\n";

TEST(ProjectFile, IsFourLinesEachEndedByCrLf)
{
    EXPECT_EQ(projectFileBytes(Site), SiteBytes);
}

TEST(ProjectFile, RoundTripsByteForByte)
{
    // Empty values still take up a line, as the second entry shows, and the third adds UTF-8
    // letters and a blank third line.
    const QList<QByteArray> files = {
        SiteBytes,
        QByteArray("\r\n\r\n\r\n\r\n"),
        QByteArray("/home/\xc3\xa5sa/sider/\r\n/home/\xc3\xa5sa/bilder/\r\n\r\nhttp://x.example/\r\n"),
    };
    for (const QByteArray& bytes : files) {
        SCOPED_TRACE(bytes.constData());
        const QStringList lines = parseProjectFile(bytes);
        // Guards the indexing below, since a shorter list would be read out of range.
        ASSERT_EQ(lines.size(), 4);
        EXPECT_EQ(projectFileBytes({lines[0], lines[1], lines[2], lines[3]}), bytes);
    }
}

TEST(ProjectFile, BadInputGivesWhatCanBeRead)
{
    struct Case
    {
        const char* what;
        QByteArray bytes;
        QStringList lines;
    };
    const QString a = QStringLiteral("a/"), b = QStringLiteral("b/"), c = QStringLiteral("c"), d = QStringLiteral("d");
    // Lines that are present are kept, but a zero byte or one byte over the limit gives an empty
    // list, not a cut one. The lone byte E5 is not valid UTF-8 and is read as Windows-1252
    // instead. The explicit length 8 carries the array past the zero byte, where the one-argument
    // constructor would stop.
    const Case cases[] = {
        {"empty", QByteArray(), {}},
        {"two lines", QByteArray("a/\r\nb/\r\n"), {a, b}},
        {"the last line without its end", QByteArray("a/\r\nb/\r\nc\r\nd"), {a, b, c, d}},
        {"lone line feeds", QByteArray("a/\nb/\nc\nd\n"), {a, b, c, d}},
        {"lines after the fourth are not read", QByteArray("a/\r\nb/\r\nc\r\nd\r\ne\r\n"), {a, b, c, d}},
        {"Windows-1252", QByteArray("\xe5/\r\n"), {QStringLiteral("\u00e5/")}},
        {"not text", QByteArray("a/\r\nb\0/\r\n", 8), {}},
        {"far too long", QByteArray(ProjectFileLimit + 1, 'x'), {}},
    };
    // This c hides the string c declared above, which the table has already used.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(parseProjectFile(c.bytes), c.lines);
    }
}

TEST(ProjectFile, ALineBreakInAValueCannotShiftTheLinesAfterIt)
{
    Project broken = Site;
    // The carriage return and the line feed each become a space. Written unchanged, the value
    // would fill two lines, and the fourth line read would be the home address instead of the
    // images address.
    broken.HtmlFolder = QStringLiteral("/a\r\nb/");
    const QStringList lines = parseProjectFile(projectFileBytes(broken));
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], QStringLiteral("/a  b/"));
    EXPECT_EQ(lines[3], Site.ProjectImagesWebPath);
}

TEST(ProjectFile, ValuesReadGoIntoTheSettingsAndTheRestStay)
{
    AppSettings settings;
    applyProjectLines(settings, {QStringLiteral("/pages/"), QStringLiteral("/pictures/")});
    EXPECT_EQ(settings.HtmlFolder, QStringLiteral("/pages/"));
    EXPECT_EQ(settings.PicturesFolder, QStringLiteral("/pictures/"));
    applyProjectLines(settings, parseProjectFile(SiteBytes));
    EXPECT_EQ(projectOf(settings), Site);
}

TEST(ProjectFile, IsWrittenWholeAndReadBack)
{
    TestHome home;
    const QString path = home.path(QStringLiteral("site.prj"));
    ASSERT_TRUE(WriteProjectFile(path, Site));
    EXPECT_EQ(TestHome::read(path), SiteBytes);
    EXPECT_EQ(ReadProjectFile(path), parseProjectFile(SiteBytes));
    EXPECT_TRUE(ReadProjectFile(home.path(QStringLiteral("missing.prj"))).isEmpty());
    EXPECT_FALSE(WriteProjectFile(home.path(QStringLiteral("no/such/folder/site.prj")), Site));
}

TEST(ProjectName, IsTheFileNameWithoutItsExtension)
{
    // A slash at the very start does not count as a folder, so /top.prj comes back whole, as does
    // a name without a slash. After a folder, the short names a.b and ab both give an empty
    // string.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("/home/ann/qp/projects/site.prj"), QStringLiteral("site")},
        {QStringLiteral("projects/my site.prj"), QStringLiteral("my site")},
        {QStringLiteral("Last Used"), QStringLiteral("Last Used")},
        {QStringLiteral("/top.prj"), QStringLiteral("/top.prj")},
        {QStringLiteral("/home/ann/a.b"), QString()},
        {QStringLiteral("/home/ann/ab"), QString()},
    };
    for (const auto& [file, name] : cases)
        EXPECT_EQ(ProjectName(file), name) << file.toStdString();
}

} // namespace
