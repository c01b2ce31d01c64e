/*
 * Checks what a preview hands to an external browser by running a shell script in its place. The
 * fixture installs the script, names it in the settings and opens a page; a test then picks the
 * browser kind, previews and reads back the recorded arguments.
 */
#include "core/analysis/browserpreview.h"
#include "core/base/program/programstate.h"
#include "testeditor.h"
#include "ui/base/ports/qtui.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

// A browser that writes the number of its arguments and each argument, one a line, beside itself.
const QByteArray FakeBrowserScript = "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$0.part\" && mv \"$0.part\" \"$0.args\"\n";

class FakeBrowser : public ::testing::Test
{
protected:
    FakeBrowser()
    {
        QDir().mkpath(web);
        TestHome::write(browser, FakeBrowserScript);
        QFile::setPermissions(browser, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        t.state.settings.BrowserPath = browser;
        t.openWindow(page, web + QStringLiteral("index.htm"));
    }

    // The browser's arguments, once it has run.
    QStringList arguments()
    {
        // The script renames its finished .part file to this name, so a record that exists is
        // complete.
        const QString record = browser + QStringLiteral(".args");
        if (!QTest::qWaitFor([&] { return QFile::exists(record); }, 10000))
            return {};
        // Skipping empty parts drops the piece after the last line break. It would drop an empty
        // argument too, but the count in the first line would still show it.
        const QStringList lines = QString::fromUtf8(TestHome::read(record)).split(u'\n', Qt::SkipEmptyParts);
        // Removed so that a later call waits for a new run.
        QFile::remove(record);
        return lines;
    }

    // The order matters: the editor refers to t and qtUi, and the paths are built from t.home.
    TestEditor t;
    QtUi qtUi;
    Editor editor{t.state, qtUi, t.frame};
    const QString page = QStringLiteral("<HTML><BODY>Fake</BODY></HTML>");
    const QString browser = t.home.path(QStringLiteral("fake browser"));
    // Blanks, quotes and shell characters in the folder mean nothing when no shell is asked.
    const QString web = t.home.path(QStringLiteral("site $(touch x) 'a';b/"));
};

TEST_F(FakeBrowser, GetsThePreviewFileAsItsOneArgument)
{
    t.state.settings.BrowserKind = BrowserKind::Microsoft;
    PreviewInBrowser(editor);
    const QString preview = web + QStringLiteral("!H$10001.htm");
    EXPECT_EQ(arguments(), (QStringList{QStringLiteral("1"), preview}));
    EXPECT_EQ(TestHome::read(preview), page.toUtf8() + "\r\n");
    // A shell reading the path would have run the "touch x" in it and left this file behind.
    EXPECT_FALSE(QFile::exists(QDir::current().filePath(QStringLiteral("x"))));
}

TEST_F(FakeBrowser, AnOtherBrowserGetsTheFilesUrl)
{
    t.state.settings.BrowserKind = BrowserKind::Other;
    PreviewInBrowser(editor);
    EXPECT_EQ(arguments(), (QStringList{QStringLiteral("1"), fileUrlOf(web + QStringLiteral("!H$10001.htm"))}));
}

} // namespace
