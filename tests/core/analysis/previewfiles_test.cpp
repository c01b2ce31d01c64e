/*
 * Checks how previews of a page are named, which folder they go to, how they are written and which
 * files a clean-up removes. The first tests call the naming functions directly. The PreviewFile
 * fixture works on real files in a temporary home: a test opens a window, calls write and then
 * looks at the folder. Saved pages live in web, and untitled ones have their previews in work. The
 * counter in the program state moves on with each preview, so the names a test expects depend on
 * how many it has written before.
 */
#include "core/analysis/previewfiles.h"
#include "core/base/program/programstate.h"
#include "testeditor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

// Hidden and system entries are asked for too, so that a file left behind does not escape a
// comparison. Folders are not listed and have to be checked on their own. Capitals sort before
// small letters.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

TEST(PreviewFileNames, CountFromTheCounterAndStartAgainAfter99999)
{
    struct Case
    {
        const char* counter;
        bool fixedName;
        const char* name;
        const char* counterAfter;
    };
    // The counter is kept as text and raised before it is used. After 99999 it goes to 10001 and
    // not to 10000. A fixed name leaves the number out of the file name but still uses one up.
    const Case cases[] = {
        {"10000", false, "!H$10001.htm", "10001"},
        {"10001", false, "!H$10002.htm", "10002"},
        {"99998", false, "!H$99999.htm", "99999"},
        {"99999", false, "!H$10001.htm", "10001"},
        {"10000", true, "!H$prevw.htm", "10001"},
    };
    for (const Case& c : cases) {
        PreviewState preview{QString::fromLatin1(c.counter)};
        EXPECT_EQ(nextPreviewFileName(preview, c.fixedName), QString::fromLatin1(c.name)) << c.counter;
        EXPECT_EQ(preview.PreviewCounter, QString::fromLatin1(c.counterAfter)) << c.counter;
    }
}

TEST(PreviewFileNames, The90000thPreviewUses10001Again)
{
    // The numbers 10001 to 99999 make 89999 names, so preview 90000 is the first to use one again.
    PreviewState preview;
    QString name;
    for (int count = 0; count < 90000; ++count)
        name = nextPreviewFileName(preview, false);
    EXPECT_EQ(name, QStringLiteral("!H$10001.htm"));
}

TEST(PreviewFileNames, OnlyThePreviewsOwnNamesCount)
{
    // The whole name has to fit, case included: five digits exactly or the fixed name, with
    // nothing before or after.
    for (const char* name : {"!H$10001.htm", "!H$99999.htm", "!H$prevw.htm"})
        EXPECT_TRUE(isPreviewFileName(QString::fromLatin1(name))) << name;
    for (const char* name : {"!H$notes.txt", "!H$1234.htm", "!H$123456.htm", "!h$10001.htm", "!H$10001.html",
                             "!H$10001.htm.bak", "x!H$10001.htm", "!H$prevw.HTM"})
        EXPECT_FALSE(isPreviewFileName(QString::fromLatin1(name))) << name;
}

TEST(PreviewFileNames, ASavedDocumentPreviewsInItsFolderAnUntitledOneInTheHtmlFolder)
{
    // The folder comes back with a closing slash whether the setting has one or not. A name
    // without a folder counts as untitled, also with :2 behind it.
    EXPECT_EQ(previewFolder(QStringLiteral("/home/ann/web/index.htm"), QStringLiteral("/w/")), QStringLiteral("/home/ann/web/"));
    EXPECT_EQ(previewFolder(QStringLiteral("Untitled.htm"), QStringLiteral("/w/work")), QStringLiteral("/w/work/"));
    EXPECT_EQ(previewFolder(QStringLiteral("Untitled.htm:2"), QStringLiteral("/w/work/")), QStringLiteral("/w/work/"));
}

class PreviewFile : public ::testing::Test
{
protected:
    // Members are set up before this body runs, so web and work already hold their paths. Deleting
    // is switched off to let previews pile up; a test that wants it switches it on.
    PreviewFile()
    {
        QDir().mkpath(web);
        QDir().mkpath(work);
        t.state.settings.HtmlFolder = work;
        t.state.settings.DeletePreviewsOnExit = false;
    }

    // A window has to be open first, as the pointer to window 1 is followed without a check.
    QString write() { return WritePreviewFile(t.editor, *t.state.documents.window(1)); }

    // Declared before web and work, which take their paths from its home.
    TestEditor t;
    const QString web = t.home.path(QStringLiteral("web/"));
    const QString work = t.home.path(QStringLiteral("work/"));
};

TEST_F(PreviewFile, HoldsThePaneTextAndALineEnd)
{
    t.openWindow(QStringLiteral("<P>caf\u00e9"));
    // In Windows-1252 the é is the single byte E9, and the file gets CR LF after text that has
    // none. The window was opened without a path, so the preview lands in work.
    t.state.documents.window(1)->encoding = TextEncoding::Windows1252;
    const QString path = write();
    EXPECT_EQ(path, work + QStringLiteral("!H$10001.htm"));
    EXPECT_EQ(TestHome::read(path), QByteArray("<P>caf\xe9\r\n"));
    EXPECT_EQ(t.ui.busyDepth, 0);
}

TEST_F(PreviewFile, EachPreviewTakesTheNextNumberAndDeletingKeepsOnlyTheNewest)
{
    t.openWindow(QStringLiteral("page"), web + QStringLiteral("index.htm"));
    for (int preview = 0; preview < 3; ++preview)
        write();
    EXPECT_EQ(filesIn(web), (QStringList{QStringLiteral("!H$10001.htm"), QStringLiteral("!H$10002.htm"), QStringLiteral("!H$10003.htm")}));
    // The setting works at the next preview already: 10001 to 10003 go and 10004 stays.
    t.state.settings.DeletePreviewsOnExit = true;
    write();
    EXPECT_EQ(filesIn(web), QStringList{QStringLiteral("!H$10004.htm")});
    EXPECT_TRUE(filesIn(work).isEmpty());
}

// Only the preview's own names go, and a link is never followed out of the folder.
TEST_F(PreviewFile, DeletingLeavesEverythingButPreviews)
{
    const QString outside = t.home.path(QStringLiteral("outside.htm"));
    TestHome::write(outside, "mine");
    const QStringList kept{QStringLiteral("!H$1234.htm"), QStringLiteral("!H$notes.txt"), QStringLiteral("!h$10001.htm"),
                           QStringLiteral("page.htm")};
    for (const QString& name : kept + QStringList{QStringLiteral("!H$10001.htm"), QStringLiteral("!H$prevw.htm")})
        TestHome::write(web + name, "x");
    ASSERT_TRUE(QFile::link(outside, web + QStringLiteral("!H$20000.htm")));
    // A folder with a fitting name stays as well. filesIn does not show folders, hence the
    // separate check below.
    QDir().mkpath(web + QStringLiteral("!H$30000.htm"));
    deletePreviewFiles(web);
    EXPECT_EQ(filesIn(web), (QStringList{QStringLiteral("!H$1234.htm"), QStringLiteral("!H$20000.htm"),
                                         QStringLiteral("!H$notes.txt"), QStringLiteral("!h$10001.htm"), QStringLiteral("page.htm")}));
    EXPECT_TRUE(QFileInfo(web + QStringLiteral("!H$30000.htm")).isDir());
    EXPECT_EQ(TestHome::read(outside), QByteArray("mine"));
}

TEST_F(PreviewFile, ALinkOfThePreviewsNameIsReplacedNotWrittenThrough)
{
    const QString outside = t.home.path(QStringLiteral("outside.htm"));
    TestHome::write(outside, "mine");
    // 10001 is the name the first preview of a new state takes, so the link lies exactly where
    // write will put its file.
    ASSERT_TRUE(QFile::link(outside, web + QStringLiteral("!H$10001.htm")));
    t.openWindow(QStringLiteral("page"), web + QStringLiteral("index.htm"));
    const QString path = write();
    EXPECT_FALSE(QFileInfo(path).isSymLink());
    EXPECT_EQ(TestHome::read(path), QByteArray("page\r\n"));
    EXPECT_EQ(TestHome::read(outside), QByteArray("mine"));
}

TEST_F(PreviewFile, IsNeverReadableByMorePeopleThanItsPage)
{
    using P = QFileDevice;
    const QString page = web + QStringLiteral("private.htm");
    TestHome::write(page, "page");
    t.openWindow(QStringLiteral("page"), page);
    // The preview takes over the page's read bits, gives its owner reading and writing, and drops
    // the execute bits. In octal, 0600 and 0640 stay as they are and 0505 becomes 0604.
    const struct
    {
        P::Permissions page;
        P::Permissions preview;
    } cases[] = {
        {P::ReadOwner | P::WriteOwner, P::ReadOwner | P::WriteOwner},
        {P::ReadOwner | P::WriteOwner | P::ReadGroup, P::ReadOwner | P::WriteOwner | P::ReadGroup},
        {P::ReadOwner | P::ExeOwner | P::ReadOther | P::ExeOther, P::ReadOwner | P::WriteOwner | P::ReadOther},
    };
    for (const auto& c : cases) {
        QFile::setPermissions(page, c.page);
        // The same name each time: a file there keeps no wider mode of its own.
        t.state.settings.FixedPreviewName = true;
        const QString preview = write();
        // Qt also reports what the current user may do, which varies with who runs the test, so
        // these three bits are masked out.
        const P::Permissions users = P::ReadUser | P::WriteUser | P::ExeUser;
        // The third round finds the 0640 file of the second under the same name and must end with
        // 0604, so reading by the group has to be taken away again.
        EXPECT_EQ(QFile::permissions(preview) & ~users, c.preview) << int(c.page);
    }
}

} // namespace
