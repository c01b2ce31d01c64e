/*
 * Checks how the program offers itself for HTML files: through a registry script, addhtml.reg, and
 * through a desktop entry with a MIME package in the user's data folder. The script and Exec-line
 * tests compare exact bytes. The Register tests work inside a TestHome, and the first of them also
 * asks desktop-file-validate and gio about the result when both are installed.
 */
#include "core/app/appcommands.h"
#include "core/app/shellregistration.h"
#include "core/base/commands/commandkeys.h"
#include "core/base/commands/commandtable.h"
#include "testeditor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <memory>

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

// The program path goes in three times, each time followed by %1, and CR LF ends the last line
// too.
TEST(ShellScript, IsTenLinesNamingTheProgramFile)
{
    EXPECT_EQ(shellScriptBytes(QStringLiteral("/opt/quorbel html/bin/qhtml")),
              QByteArray("REGEDIT\r\n"
                         "\r\n"
                         "HKEY_CLASSES_ROOT\\.tpl\\ = qhtml\r\n"
                         "HKEY_CLASSES_ROOT\\qhtml\\shell\\Editqhtml = Open With Quorbel HTML\r\n"
                         "HKEY_CLASSES_ROOT\\qhtml\\shell\\Editqhtml\\command = /opt/quorbel html/bin/qhtml %1\r\n"
                         "HKEY_CLASSES_ROOT\\NetscapeMarkup\\shell\\Editqhtml = Edit With Quorbel HTML\r\n"
                         "HKEY_CLASSES_ROOT\\NetscapeMarkup\\shell\\Editqhtml\\command = /opt/quorbel html/bin/qhtml %1\r\n"
                         "HKEY_CLASSES_ROOT\\htmlfile\\shell\\Editqhtml = Edit With Quorbel HTML\r\n"
                         "HKEY_CLASSES_ROOT\\htmlfile\\shell\\Editqhtml\\command = /opt/quorbel html/bin/qhtml %1\r\n"
                         "* END OF FILE\r\n"));
}

TEST(ShellScript, IsWrittenIntoTheProgramFolderAndAFolderThatCannotTakeItIsPassedOver)
{
    TestEditor t;
    WriteShellScript(t.state);
    const QString script = t.home.programFolder() + QStringLiteral("addhtml.reg");
    // The expected side asks Qt for the same path, so this test needs no application object of its
    // own.
    EXPECT_EQ(TestHome::read(script), shellScriptBytes(QCoreApplication::applicationFilePath()));

    // A folder nobody can write into, whoever runs the test: one that is a file.
    TestHome::write(t.home.path(QStringLiteral("readonly")), "not a folder");
    t.state.paths.ProgramFolder = t.home.path(QStringLiteral("readonly/"));
    WriteShellScript(t.state);
    // Covers both writes: the failed one must stay as silent as the good one.
    EXPECT_TRUE(t.ui.messages.isEmpty());
}

// A plain path stays bare, while a space puts it in double quotes. Inside the quotes $, " and `
// are escaped twice, once as a quoted argument and once as a desktop entry string, so $HOME stands
// in the file as \\$HOME. A percent sign is doubled because a single one starts a field code such
// as %f.
TEST(DesktopEntry, StartsTheProgramFileQuotedAsDesktopEntriesQuote)
{
    const QByteArray entry = "[Desktop Entry]\nName=Quorbel HTML\nExec=qhtml %f\nTerminal=false\n";
    const std::pair<QString, QByteArray> cases[] = {
        {QStringLiteral("/usr/bin/qhtml"), "Exec=/usr/bin/qhtml %f"},
        {QStringLiteral("/home/ann/my apps/qhtml"), "Exec=\"/home/ann/my apps/qhtml\" %f"},
        {QStringLiteral("/home/ann/$HOME/q\"h`tml"), "Exec=\"/home/ann/\\\\$HOME/q\\\\\"h\\\\`tml\" %f"},
        {QStringLiteral("/home/ann/100%/qhtml"), "Exec=/home/ann/100%%/qhtml %f"},
    };
    for (const auto& [program, exec] : cases) {
        SCOPED_TRACE(program.toStdString());
        // Only the Exec line may change; the lines before and after it must keep their place.
        EXPECT_EQ(desktopEntryFor(entry, program), "[Desktop Entry]\nName=Quorbel HTML\n" + exec + "\nTerminal=false\n");
    }
}

QString toolOutput(const QString& program, const QStringList& arguments, int* exitCode = nullptr)
{
    QProcess process;
    // Error output joins the returned text, so a failed check can print what the tool complained
    // about.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    process.waitForFinished(30000);
    if (exitCode)
        *exitCode = process.exitCode();
    return QString::fromUtf8(process.readAll());
}

// The running program's path needs the application object, which core tests do not make.
struct ApplicationObject
{
    // QCoreApplication keeps references to argc and argv, so they are declared before app: made
    // earlier and destroyed later.
    int argc = 1;
    // Sixteen characters and the closing null.
    char name[17] = "qhtml_core_tests";
    char* argv[2] = {name, nullptr};
    // Qt allows one application object at a time, so app stays null when there already is one.
    std::unique_ptr<QCoreApplication> app{QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv)};
};

// Register in a fresh data folder: the entry stands there, valid, and the desktop offers it for
// HTML without making it the default.
TEST(Register, InstallsAValidDesktopEntryThatOpensHtml)
{
    ApplicationObject application;
    TestEditor t;
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u'/';
    // Stops the test before anything is registered if the data location lies outside the test
    // home, where the command would write into the real user's folders.
    ASSERT_TRUE(dataHome.startsWith(t.home.path(QString())));
    EXPECT_EQ(ProgramCommands().run(t.editor, CommandKey::RegisterShell), CommandEnd::Finished);
    EXPECT_TRUE(t.ui.messages.isEmpty());
    const QString entry = dataHome + QStringLiteral("applications/quorbel-html.desktop");
    const QByteArray written = TestHome::read(entry);
    EXPECT_TRUE(written.contains("MimeType=text/html;"));
    // Holds as long as the test program's own path has no character that desktopEntryFor quotes or
    // doubles.
    EXPECT_TRUE(written.contains("\nExec=" + QCoreApplication::applicationFilePath().toUtf8() + " %f\n"));
    EXPECT_TRUE(QFileInfo::exists(dataHome + QStringLiteral("mime/packages/quorbel-html-template.xml")));
    // Default programs are recorded in mimeapps.list, so its absence in both places shows that no
    // default was set.
    EXPECT_FALSE(QFileInfo::exists(t.home.path(QStringLiteral("config/mimeapps.list"))));
    EXPECT_FALSE(QFileInfo::exists(dataHome + QStringLiteral("applications/mimeapps.list")));

    const QString validate = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
    // The skip stands after the checks that need no tools, so those still run on a machine without
    // them.
    if (validate.isEmpty() || gio.isEmpty())
        GTEST_SKIP() << "desktop-file-validate (desktop-file-utils) or gio is not installed";
    int exitCode = -1;
    const QString problems = toolOutput(validate, {entry}, &exitCode);
    EXPECT_EQ(exitCode, 0) << problems.toStdString();
    // gio looks up the programs for a type in this cache; without it the new entry would not be
    // offered below.
    EXPECT_TRUE(QFileInfo::exists(dataHome + QStringLiteral("applications/mimeinfo.cache")));
    const QString offered = toolOutput(gio, {QStringLiteral("mime"), QStringLiteral("text/html")});
    EXPECT_TRUE(offered.contains(QStringLiteral("quorbel-html.desktop"))) << offered.toStdString();
}

TEST(Register, SaysSoWhenItCannotWrite)
{
    ApplicationObject application;
    TestEditor t;
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // A file in the folder's place makes the write fail whatever rights the user running the test
    // has.
    TestHome::write(dataHome + QStringLiteral("/applications"), "a file where the folder should be");
    EXPECT_FALSE(RegisterShell(t.editor));
    EXPECT_EQ(t.ui.messageTexts(), QStringList{QStringLiteral("Could Not Register!")});
}

} // namespace
