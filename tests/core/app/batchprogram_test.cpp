/*
 * Starts the built program as a child process, with the display variables taken away, and compares
 * its exit code, standard output and standard error with what each command should give. The
 * fixture keeps a home folder that serves as the working directory, so tests copy their pages into
 * it and pass bare file names. The messages then carry those same bare names and can be compared
 * as literal text. A test that rewrites files reads them back from that folder and compares them
 * with the untouched originals in the test data.
 */
#include "core/app/batchmode.h"
#include "testhome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

struct ProgramRun
{
    // Stays -1 when the program did not start, crashed or ran out of time, so such a run cannot be
    // mistaken for a normal exit with empty output.
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs the built program in folder with no display to be had: a batch command that made a
// window would fail.
ProgramRun runProgram(const QStringList& arguments, const QString& folder,
                      QProcessEnvironment environment = QProcessEnvironment::systemEnvironment(),
                      const QString& program = QStringLiteral(QHTML_PROGRAM))
{
    QProcess process;
    // Both display variables go, and the platform is forced to xcb below. Otherwise a setting such
    // as offscreen, inherited from the caller's environment, would let a window open unnoticed.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    // A failed start and a run longer than 60 seconds both make waitForFinished return false.
    // Whatever the program had printed is then dropped, and a child still running is killed when
    // process is destroyed.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

class BatchProgram : public ::testing::Test
{
protected:
    ProgramRun run(const QStringList& arguments) { return runProgram(arguments, home.path(QString())); }
    // The shared libraries a run loaded, as the dynamic linker reports them.
    QString librariesLoaded(const QStringList& arguments)
    {
        // With LD_DEBUG_OUTPUT set, the glibc loader writes its report to a file named after that
        // path plus the process id, hence the loader.* pattern. Every matching file in home is
        // joined, so a second call in the same test would also return the first call's report.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
        environment.insert(QStringLiteral("LD_DEBUG_OUTPUT"), home.path(QStringLiteral("loader")));
        runProgram(arguments, home.path(QString()), environment);
        QString report;
        for (const QFileInfo& file : QDir(home.path(QString())).entryInfoList({QStringLiteral("loader.*")}))
            report += QString::fromLocal8Bit(TestHome::read(file.absoluteFilePath()));
        return report;
    }
    // Puts a fixture from the batch test data into home under the same name. Returning the name
    // lets the call stand inside an argument list, and a command that rewrites the file touches
    // only the copy.
    QString copy(const QString& fixture)
    {
        TestHome::write(home.path(fixture), TestHome::read(testData(QStringLiteral("batch/") + fixture)));
        return fixture;
    }

    // Googletest builds a new fixture object for each test, so no test sees files left by another.
    TestHome home;
};

TEST_F(BatchProgram, HelpAndVersionNeedNoDisplay)
{
    const ProgramRun help = run({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, ExitSuccess);
    EXPECT_EQ(help.out, commandLineHelp().toUtf8());
    const ProgramRun version = run({QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, ExitSuccess);
    EXPECT_EQ(version.out, "Quorbel HTML " QHTML_VERSION "\n");
}

// A batch command runs with Qt Core alone: the windows' libraries are never loaded.
TEST_F(BatchProgram, ABatchCommandLoadsQtCoreAlone)
{
    const QString loaded = librariesLoaded({QStringLiteral("--check"), copy(QStringLiteral("checked.htm"))});
    // This must hold for the checks below to mean anything: had the run failed, the report would
    // be empty and no unwanted library would be found in it either.
    EXPECT_TRUE(loaded.contains(QStringLiteral("libQt6Core.so")));
    for (const char* library : {"libQt6Gui.so", "libQt6Widgets.so", "libQt6PrintSupport.so", "qhtml-editor.so"})
        EXPECT_FALSE(loaded.contains(QLatin1String(library))) << library;
}

// A copy of the program without the editor's library beside it still runs the batch commands, and
// asked for the editor it says that it cannot start it.
TEST_F(BatchProgram, WithoutItsLibraryTheProgramRunsBatchCommandsAndSaysTheEditorCannotStart)
{
    // QFile::copy does not create folders, so the folder is made first. The copy is asserted
    // because both runs below start it.
    const QString alone = home.path(QStringLiteral("alone/qhtml"));
    QDir().mkpath(home.path(QStringLiteral("alone")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QHTML_PROGRAM), alone));
    const QString page = copy(QStringLiteral("checked.htm"));
    const ProgramRun check = runProgram({QStringLiteral("--check"), page}, home.path(QString()),
                                        QProcessEnvironment::systemEnvironment(), alone);
    EXPECT_EQ(check.exitCode, ExitCheckFoundErrors);
    // The same page without a command asks for the editor. Only the start of the message is
    // compared, so the reason after the colon may vary.
    const ProgramRun editor = runProgram({page}, home.path(QString()), QProcessEnvironment::systemEnvironment(), alone);
    EXPECT_EQ(editor.exitCode, ExitTrouble);
    EXPECT_TRUE(editor.err.startsWith("qhtml: the editor cannot be started: ")) << editor.err.constData();
}

TEST_F(BatchProgram, ABadOptionIsNamedOnStderr)
{
    const ProgramRun bad = run({QStringLiteral("--bogus"), QStringLiteral("page.htm")});
    EXPECT_EQ(bad.exitCode, ExitTrouble);
    // The parser's own text, tested in the command line tests, appears here between the program's
    // name and the pointer to --help.
    EXPECT_EQ(bad.err, "qhtml: Unknown option 'bogus'.\nTry 'qhtml --help' for more information.\n");
    EXPECT_TRUE(bad.out.isEmpty());
}

TEST_F(BatchProgram, CheckPrintsTheFindingsOfEachFile)
{
    const ProgramRun check = run({QStringLiteral("--check"), QStringLiteral("--target"), QStringLiteral("netscape3"),
                           copy(QStringLiteral("checked.htm")), QStringLiteral("missing.htm")});
    // The missing file outranks the error found in checked.htm, which alone gives
    // ExitCheckFoundErrors. The findings of the readable file are still printed, on stdout, while
    // the trouble goes to stderr.
    EXPECT_EQ(check.exitCode, ExitTrouble);
    EXPECT_EQ(check.out, "checked.htm:3: warning: <MARQUEE> Not supported by Netscape 3\n"
                         "checked.htm:3: warning: </MARQUEE> Not supported by Netscape 3\n"
                         "checked.htm:4: error: Repeat of `<` (No Closed End of HTML)\n");
    EXPECT_EQ(check.err, "qhtml: missing.htm: No such file or directory\n");
}

// The program loads libtidy and Hunspell only for the commands that need them, and finds them.
TEST_F(BatchProgram, Html5AndSpellingFindTheirLibrariesWithoutADisplay)
{
    const ProgramRun html5 = run({QStringLiteral("--check"), QStringLiteral("--target"), QStringLiteral("html5"),
                                  copy(QStringLiteral("html5-valid.htm")), copy(QStringLiteral("html5-faults.htm"))});
    EXPECT_EQ(html5.exitCode, ExitCheckFoundErrors);
    EXPECT_TRUE(html5.out.contains("html5-faults.htm:7: error: HTML5: <wibble> is not recognized!\n")) << html5.out.data();
    // A file without findings is not mentioned at all.
    EXPECT_FALSE(html5.out.contains("html5-valid.htm"));
    EXPECT_TRUE(html5.err.isEmpty()) << html5.err.data();

    const ProgramRun spell = run({QStringLiteral("--spell"), copy(QStringLiteral("spelled-right.htm")),
                                  copy(QStringLiteral("spelling.htm"))});
    EXPECT_EQ(spell.exitCode, ExitCheckFoundErrors);
    // The correctly spelled file comes first on the command line, so output that starts with
    // spelling.htm shows that nothing was printed for it. The text after the bracket is not
    // compared.
    EXPECT_TRUE(spell.out.startsWith("spelling.htm:3: misspelt: Teh (")) << spell.out.data();
    EXPECT_TRUE(spell.err.isEmpty()) << spell.err.data();
}

TEST_F(BatchProgram, ARewriteReplacesTheFileOrPrintsIt)
{
    const QString file = copy(QStringLiteral("utf8-bom.htm"));
    const ProgramRun printed = run({QStringLiteral("--upper"), QStringLiteral("--stdout"), file});
    EXPECT_EQ(printed.exitCode, ExitSuccess);
    // The bytes EF BB BF are the UTF-8 byte order mark, and C3 BC and C3 9F are ü and ß. The mark,
    // the accented text and the CRLF line end must all come through, and the attribute value x
    // keeps its lower case.
    EXPECT_EQ(printed.out, "\xef\xbb\xbf<P CLASS=\"x\">Gr\xc3\xbc\xc3\x9f</P>\r\n");
    // This has to be read before the next run, which replaces the file: --stdout must leave it as
    // it was.
    EXPECT_EQ(TestHome::read(home.path(file)), TestHome::read(testData(QStringLiteral("batch/utf8-bom.htm"))));

    const ProgramRun rewritten = run({QStringLiteral("--upper"), file});
    EXPECT_EQ(rewritten.exitCode, ExitSuccess);
    EXPECT_TRUE(rewritten.out.isEmpty());
    EXPECT_TRUE(rewritten.err.isEmpty());
    EXPECT_EQ(TestHome::read(home.path(file)), printed.out);

    const ProgramRun binary = run({QStringLiteral("--compact"), copy(QStringLiteral("picture.gif"))});
    EXPECT_EQ(binary.exitCode, ExitTrouble);
    // A file that is not text is refused, and the bytes on disk stay equal to the fixture's.
    EXPECT_EQ(binary.err, "qhtml: picture.gif: not a text file\n");
    EXPECT_EQ(TestHome::read(home.path(QStringLiteral("picture.gif"))),
              TestHome::read(testData(QStringLiteral("batch/picture.gif"))));
}

TEST_F(BatchProgram, RichTextNeedsNoDisplay)
{
    TestHome::write(home.path(QStringLiteral("note.rtf")), "{\\rtf1\\ansi\\pard\\qc A \\b note\\par}");
    const ProgramRun printed = run({QStringLiteral("--rtf"), QStringLiteral("note.rtf"), QStringLiteral("missing.rtf")});
    EXPECT_EQ(printed.exitCode, ExitTrouble);
    // Here \qc becomes ALIGN=CENTER, \b opens the B element and \par becomes the BR inside it. The
    // page goes to stdout without --stdout being given, and the missing second file changes the
    // exit code but not this output.
    EXPECT_EQ(printed.out, "<P ALIGN=CENTER> A <B> note<BR></B></P>\r\n");
    EXPECT_EQ(printed.err, "qhtml: missing.rtf: No such file or directory\n");
}

} // namespace
