/*
 * Runs the program's command line inside the test and compares exit codes, output and files. A
 * test fills a CommandLine, by hand or through parseCommandLine, and runLine passes it to
 * RunCommandLine with two buffers in place of the output streams. The buffers hold the last run
 * alone, so they are looked at before the next one. Fixtures are copied into a temporary home
 * first, because rewrites work in place. Many tests make that home the current folder, so that
 * bare file names are found and come out in the messages as they were given.
 */
#include "core/app/batchmode.h"
#include "core/base/files/userstore.h"
#include "core/base/program/largedocuments.h"
#include "core/documents/documentcontroller.h"
#include "core/documents/pagefile.h"
#include "namedpipe.h"
#include "testhome.h"

#include <QBuffer>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

// A line is made up of file, line number, severity and text. IE3 is asked for as well but adds
// nothing to this list, and the error about the repeated bracket names no target. The check test
// puts the lines of a second file behind these.
const QByteArray CheckedForHtml2AndIe3 =
    "checked.htm:3: warning: <MARQUEE> Not supported by HTML 2.0\n"
    "checked.htm:3: warning: </MARQUEE> Not supported by HTML 2.0\n"
    "checked.htm:4: error: Repeat of `<` (No Closed End of HTML)\n"
    "checked.htm:5: warning: <TABLE> Not supported by HTML 2.0\n"
    "checked.htm:5: warning: <TR> Not supported by HTML 2.0\n"
    "checked.htm:5: warning: <TD> Not supported by HTML 2.0\n"
    "checked.htm:5: warning: </TD> Not supported by HTML 2.0\n"
    "checked.htm:5: warning: </TR> Not supported by HTML 2.0\n"
    "checked.htm:5: warning: </TABLE> Not supported by HTML 2.0\n";

// A rewrite of a fixture and the exact bytes it gives: the encoding and line ends kept, one
// closing line end; a page the rewrite leaves alike, as it was.
struct RewriteCase
{
    // A file in the batch folder of the test data.
    const char* fixture;
    BatchTransform transform;
    QByteArray expected;
};

// The first case has to stay the capitals of cp1252-lf.htm, as the test on unreadable files takes
// its expected bytes from it by position. Attribute values keep their case throughout. The page
// without a closing line end shows both outcomes: in capitals it changes and gains CR LF, while in
// small letters it is already right and gets nothing added.
const std::vector<RewriteCase> RewriteCases{
    {"cp1252-lf.htm", BatchTransform::Upper,
     "<HTML><BODY BGCOLOR=\"White\">\n<UL><LI>Caf\xe9</LI></UL>\n</BODY></HTML>\n"},
    {"cp1252-lf.htm", BatchTransform::Lower,
     "<html><body bgcolor=\"White\">\n<ul><li>Caf\xe9</li></ul>\n</body></html>\n"},
    {"cp1252-lf.htm", BatchTransform::Compact,
     "<Html><Body bgcolor=\"White\"><Ul><Li>Caf\xe9</Li></Ul></Body></Html>\n"},
    {"cp1252-lf.htm", BatchTransform::Format,
     "<HTML>\n    <BODY BGCOLOR=\"White\">\n<UL>\n          <LI>Caf\xe9</LI>\n</UL>\n</BODY>\n</HTML>\n"},
    {"utf8-bom.htm", BatchTransform::Lower, "\xef\xbb\xbf<p class=\"x\">Gr\xc3\xbc\xc3\x9f</p>\r\n"},
    {"utf8-bom.htm", BatchTransform::Compact, "\xef\xbb\xbf<P Class=\"x\">Gr\xc3\xbc\xc3\x9f</P>\r\n"},
    {"lower-no-end.htm", BatchTransform::Upper, "<P CLASS=Main>Already in lower case</P>\r\n"},
    {"lower-no-end.htm", BatchTransform::Lower, "<p class=Main>Already in lower case</p>"},
};

// A temporary folder with copies of the batch fixtures; commands run on the copies.
class BatchMode : public ::testing::Test
{
protected:
    QString copy(const QString& fixture)
    {
        const QString file = home.path(fixture);
        TestHome::write(file, TestHome::read(testData(QStringLiteral("batch/") + fixture)));
        return file;
    }

    // A short way to fill a CommandLine. Fields without a parameter here, such as large and
    // checks, keep their defaults; a test that needs those fills the line itself and calls
    // runLine.
    int run(RunMode mode, const QStringList& files, BatchTransform transform = BatchTransform::Format,
            bool toStdout = false)
    {
        CommandLine line;
        line.mode = mode;
        line.files = files;
        line.transform = transform;
        line.toStdout = toStdout;
        return runLine(line);
    }

    int runLine(const CommandLine& line)
    {
        // Opening a QBuffer for writing does not empty it. Without clearing, a short output after
        // a long one would keep the long one's tail.
        out.buffer().clear();
        err.buffer().clear();
        out.open(QIODevice::WriteOnly);
        err.open(QIODevice::WriteOnly);
        const int code = RunCommandLine(line, out, err);
        // Closing leaves the bytes in place, so the tests can still read them with data().
        out.close();
        err.close();
        return code;
    }

    TestHome home;
    QBuffer out;
    QBuffer err;
};

TEST_F(BatchMode, EachRewriteGivesItsBytesInPlaceAndOnStdout)
{
    for (const RewriteCase& c : RewriteCases) {
        const QString fixture = QString::fromUtf8(c.fixture);
        // A fixture comes up with several transforms, so its name alone would not tell which case
        // failed.
        SCOPED_TRACE(c.fixture + std::to_string(int(c.transform)));
        // The cases share fixtures and the round before may have rewritten the file, so each
        // starts from a fresh copy.
        const QString file = copy(fixture);
        const QByteArray before = TestHome::read(file);

        // The run to standard output goes first, while the file still has its old bytes. It must
        // leave them alone, or the run in place would start from the wrong text.
        EXPECT_EQ(run(RunMode::Transform, {file}, c.transform, true), ExitSuccess);
        EXPECT_EQ(out.data(), c.expected);
        EXPECT_EQ(TestHome::read(file), before);

        EXPECT_EQ(run(RunMode::Transform, {file}, c.transform), ExitSuccess);
        EXPECT_EQ(TestHome::read(file), c.expected);
        EXPECT_TRUE(out.data().isEmpty());
        EXPECT_TRUE(err.data().isEmpty());
    }
}

TEST_F(BatchMode, CheckPrintsFindingsAsCompilersDoAndFailsOnAnError)
{
    // The names as given, so the lines read as relative ones.
    QDir::setCurrent(home.path(QString()));
    copy(QStringLiteral("checked.htm"));
    copy(QStringLiteral("warnings-only.htm"));
    CommandLine line = parseCommandLine({QStringLiteral("qhtml"), QStringLiteral("--check"), QStringLiteral("--target"),
                                         QStringLiteral("html2"), QStringLiteral("--target"), QStringLiteral("ie3"),
                                         QStringLiteral("checked.htm"), QStringLiteral("warnings-only.htm")});
    // One error in one file decides the code for the whole run, although warnings-only.htm brings
    // none.
    EXPECT_EQ(runLine(line), ExitCheckFoundErrors);
    EXPECT_EQ(out.data(), CheckedForHtml2AndIe3 + "warnings-only.htm:3: warning: <TABLE> Not supported by HTML 2.0\n"
                                                  "warnings-only.htm:3: warning: <TR> Not supported by HTML 2.0\n"
                                                  "warnings-only.htm:3: warning: <TD> Not supported by HTML 2.0\n"
                                                  "warnings-only.htm:3: warning: </TD> Not supported by HTML 2.0\n"
                                                  "warnings-only.htm:3: warning: </TR> Not supported by HTML 2.0\n"
                                                  "warnings-only.htm:3: warning: </TABLE> Not supported by HTML 2.0\n");
    EXPECT_TRUE(err.data().isEmpty());

    // Warnings alone pass; a target that supports every tag finds nothing.
    EXPECT_EQ(run(RunMode::Check, {QStringLiteral("warnings-only.htm")}), ExitSuccess);
    // This run uses the targets a CommandLine starts with, and they give eighteen lines where
    // html2 and ie3 gave six.
    EXPECT_EQ(out.data().count('\n'), 18);
    line.files = {QStringLiteral("warnings-only.htm")};
    // Only the fifth target stays on. The line is the one parsed above, so its other options are
    // unchanged.
    line.checks.targets = {false, false, false, false, true, false};
    EXPECT_EQ(runLine(line), ExitSuccess);
    EXPECT_TRUE(out.data().isEmpty());
}

TEST_F(BatchMode, AReportOfThousandsOfLinesComesOutWholeAndInOrder)
{
    // Far more than one stretch of what the report holds before it writes.
    QDir::setCurrent(home.path(QString()));
    // Each row brings one warning for the tag and one for its end tag, so 3000 rows give 6000
    // lines. The page comes to 40893 bytes, from 10 fixed characters in a row and 10893 digits in
    // all. That is more than the 30000 characters the editor holds, and --large lifts that limit.
    constexpr int Rows = 3000;
    QByteArray page;
    QByteArray expected;
    for (int row = 1; row <= Rows; ++row) {
        page += "<TD>" + QByteArray::number(row) + "</TD>\n";
        // The expected report grows in step with the page, so a line lost, doubled or out of order
        // shows up in the comparison.
        const QByteArray where = "long.htm:" + QByteArray::number(row) + ": warning: ";
        expected += where + "<TD> Not supported by HTML 2.0\n" + where + "</TD> Not supported by HTML 2.0\n";
    }
    TestHome::write(home.path(QStringLiteral("long.htm")), page);
    CommandLine line = parseCommandLine({QStringLiteral("qhtml"), QStringLiteral("--check"), QStringLiteral("--large"),
                                         QStringLiteral("--target"), QStringLiteral("html2"), QStringLiteral("long.htm")});
    EXPECT_EQ(runLine(line), ExitSuccess);
    EXPECT_EQ(out.data(), expected);
}

TEST_F(BatchMode, AFileThatCannotBeReadIsNamedAndTheOthersGoOn)
{
    QDir::setCurrent(home.path(QString()));
    copy(QStringLiteral("picture.gif"));
    copy(QStringLiteral("cp1252-lf.htm"));
    // A file of exactly the limit is already too large; only smaller ones are taken.
    TestHome::write(home.path(QStringLiteral("big.htm")), QByteArray(OpenSizeLimit, 'a'));
    // Opening a pipe that nobody writes to would normally keep the reader waiting, so it has to be
    // turned away before it is read.
    const NamedPipe pipe(home.path(QStringLiteral("pipe.htm")));
    const QStringList files{QStringLiteral("missing.htm"), QStringLiteral("picture.gif"), QStringLiteral("big.htm"),
                            QStringLiteral("pipe.htm"), QStringLiteral("/dev/null"), QStringLiteral("cp1252-lf.htm")};
    // One line for each refused file, in the order given. Checking and rewriting must word them
    // alike, which is why both runs below are compared with the same text.
    const QByteArray messages = "qhtml: missing.htm: No such file or directory\n"
                                "qhtml: picture.gif: not a text file\n"
                                "qhtml: big.htm: too large: the editor opens files of less than 65001 bytes; --large takes it\n"
                                "qhtml: pipe.htm: not a text file\n"
                                "qhtml: /dev/null: not a text file\n";

    // The last file can be read and is still worked on, yet the trouble with the others decides
    // the code.
    EXPECT_EQ(run(RunMode::Check, files), ExitTrouble);
    EXPECT_EQ(err.data(), messages);
    EXPECT_EQ(run(RunMode::Transform, files, BatchTransform::Upper), ExitTrouble);
    EXPECT_EQ(err.data(), messages);
    EXPECT_EQ(TestHome::read(QStringLiteral("picture.gif")), TestHome::read(testData(QStringLiteral("batch/picture.gif"))));
    // Shows that the run went on past the five refusals: the last file has been put into capitals.
    EXPECT_EQ(TestHome::read(QStringLiteral("cp1252-lf.htm")), RewriteCases[0].expected);
}

// --large, or the editor's setting in the per-user store, lifts the limits of a page: a real page of
// a megabyte is checked and rewritten byte for byte.
TEST_F(BatchMode, LargeDocumentsAreCheckedAndRewrittenWithLargeOrTheStoredSetting)
{
    QDir::setCurrent(home.path(QString()));
    // A line has 35 bytes, so 30000 of them make 1050000.
    const QByteArray line = "<p><a href=\"x.htm\">x</a> <marquee>\n";
    TestHome::write(home.path(QStringLiteral("big.htm")), line.repeated(30000));
    CommandLine check;
    check.mode = RunMode::Check;
    check.files = {QStringLiteral("big.htm")};
    // Only the first target, HTML 2.0, stays on. Of the tags in a line it objects to the marquee
    // alone, which gives one warning a line and 30000 in all.
    check.checks.targets.fill(false);
    check.checks.targets[0] = true;
    // Has to come before the setting is stored further down, which would lift the limit for this
    // run too.
    EXPECT_EQ(runLine(check), ExitTrouble);
    EXPECT_TRUE(err.data().endsWith("; --large takes it\n"));

    check.large = true;
    EXPECT_EQ(runLine(check), ExitSuccess);
    EXPECT_EQ(out.data().count('\n'), 30000);
    EXPECT_TRUE(out.data().startsWith("big.htm:1: warning: <MARQUEE> Not supported by HTML 2.0\n"));

    UserStore store;
    storeLargeDocuments(store, true);
    // large is left off here, so only the stored setting can let the page through.
    CommandLine lower;
    lower.mode = RunMode::Transform;
    lower.transform = BatchTransform::Upper;
    lower.files = {QStringLiteral("big.htm")};
    EXPECT_EQ(runLine(lower), ExitSuccess);
    EXPECT_EQ(TestHome::read(QStringLiteral("big.htm")),
              QByteArray("<P><A HREF=\"x.htm\">x</A> <MARQUEE>\n").repeated(30000));
}

TEST_F(BatchMode, AFileIsLeftAsItWasWhenItsRewriteFails)
{
    QDir::setCurrent(home.path(QString()));
    // Formatting would change this page, so the rewrite has to be refused and the reason given.
    const QString readOnly = copy(QStringLiteral("cp1252-lf.htm"));
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    // A list of thousands of items that Format All HTML would take past what the editor holds.
    TestHome::write(home.path(QStringLiteral("list.htm")), QByteArray(7000 * 4, 'x').replace("xxxx", "<li>"));

    // The transform is run's default, Format. The list has 28000 characters and can be read, but a
    // single line break for each of its 7000 items would already make 35000. The refusal of the
    // first file does not keep the second from being tried.
    EXPECT_EQ(run(RunMode::Transform, {QStringLiteral("cp1252-lf.htm"), QStringLiteral("list.htm")}), ExitTrouble);
    EXPECT_EQ(err.data(), "qhtml: cp1252-lf.htm: left as it was: the file is read-only\n"
                          "qhtml: list.htm: left as it was: the result would have more characters than the editor "
                          "holds (30000); --large takes it\n");
    EXPECT_EQ(TestHome::read(readOnly), TestHome::read(testData(QStringLiteral("batch/cp1252-lf.htm"))));
    EXPECT_EQ(TestHome::read(QStringLiteral("list.htm")), QByteArray(7000 * 4, 'x').replace("xxxx", "<li>"));

    // Reading a read-only file is fine, and so is a rewrite that changes nothing.
    EXPECT_EQ(run(RunMode::Check, {readOnly}), ExitSuccess);
    // The result goes to the buffer, so it does not matter that the file cannot be written.
    EXPECT_EQ(run(RunMode::Transform, {readOnly}, BatchTransform::Format, true), ExitSuccess);
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Brings the page into small letters while it can be written, so that the same rewrite on the
    // read-only file finds nothing to change. ASSERT, because the run after it would prove nothing
    // if this one failed.
    ASSERT_EQ(run(RunMode::Transform, {readOnly}, BatchTransform::Lower), ExitSuccess);
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner);
    EXPECT_EQ(run(RunMode::Transform, {readOnly}, BatchTransform::Lower), ExitSuccess);
    EXPECT_TRUE(err.data().isEmpty());
}

TEST_F(BatchMode, CheckAgainstHtml5PrintsTidysFindingsAndFailsOnAny)
{
    QDir::setCurrent(home.path(QString()));
    copy(QStringLiteral("html5-faults.htm"));
    copy(QStringLiteral("html5-valid.htm"));
    // This page brings warnings but no error, which is what the question of the exit code below
    // needs.
    TestHome::write(home.path(QStringLiteral("no-alt.htm")),
                    "<!DOCTYPE html>\n<title>t</title>\n<p><img src=\"a.png\"></p>\n");
    CommandLine line = parseCommandLine({QStringLiteral("qhtml"), QStringLiteral("--check"), QStringLiteral("--target"),
                                         QStringLiteral("html5"), QStringLiteral("html5-faults.htm"),
                                         QStringLiteral("html5-valid.htm")});
    EXPECT_EQ(runLine(line), ExitCheckFoundErrors);
    EXPECT_EQ(out.data(), "html5-faults.htm:5: warning: HTML5: missing </b> before </p>\n"
                          "html5-faults.htm:6: warning: HTML5: inserting implicit <b>\n"
                          "html5-faults.htm:6: warning: HTML5: missing </b> before <p>\n"
                          "html5-faults.htm:6: warning: HTML5: <img> lacks \"alt\" attribute\n"
                          "html5-faults.htm:7: warning: HTML5: inserting implicit <b>\n"
                          "html5-faults.htm:7: error: HTML5: <wibble> is not recognized!\n"
                          "html5-faults.htm:7: warning: HTML5: discarding unexpected <wibble>\n"
                          "html5-faults.htm:7: warning: HTML5: discarding unexpected </wibble>\n");
    EXPECT_TRUE(err.data().isEmpty());

    // A page tidy finds clean gives nothing; a tidy warning alone fails too.
    line.files = {QStringLiteral("html5-valid.htm")};
    EXPECT_EQ(runLine(line), ExitSuccess);
    EXPECT_TRUE(out.data().isEmpty());
    line.files = {QStringLiteral("no-alt.htm")};
    // With HTML5 a warning is enough to fail, while the six targets need an error for that.
    EXPECT_EQ(runLine(line), ExitCheckFoundErrors);
    EXPECT_EQ(out.data(), "no-alt.htm:3: warning: HTML5: inserting implicit <body>\n"
                          "no-alt.htm:3: warning: HTML5: <img> lacks \"alt\" attribute\n");
    // The six targets alone pass the same page.
    line.checks.html5 = false;
    // The output of this run is not compared. The six may still warn about the page; what counts
    // is that they find no error in it.
    line.checks.targets = AllTargetsTicked;
    EXPECT_EQ(runLine(line), ExitSuccess);
}

TEST_F(BatchMode, SpellPrintsEachMisspeltWordOfTheTextWithSuggestions)
{
    QDir::setCurrent(home.path(QString()));
    copy(QStringLiteral("spelling.htm"));
    copy(QStringLiteral("spelled-right.htm"));
    const CommandLine line = parseCommandLine({QStringLiteral("qhtml"), QStringLiteral("--spell"),
                                               QStringLiteral("spelling.htm"), QStringLiteral("spelled-right.htm")});
    EXPECT_EQ(runLine(line), ExitCheckFoundErrors);
    // Nothing of the markup: no tag, attribute value, comment, style or address.
    const QStringList lines = QString::fromUtf8(out.data()).split(u'\n', Qt::SkipEmptyParts);
    // ASSERT, because the loop below takes one line for each entry of starts.
    ASSERT_EQ(lines.size(), 4) << out.data().toStdString();
    // Only the beginnings are fixed: file, line, word and, in three of the four, the first
    // suggestion. Further suggestions depend on the dictionary, so of the rest only the closing
    // bracket is checked.
    const QStringList starts{"spelling.htm:3: misspelt: Teh (", "spelling.htm:6: misspelt: walkign (walking",
                             "spelling.htm:6: misspelt: evrybody (everybody", "spelling.htm:8: misspelt: caf\u00e9 (cafe"};
    for (qsizetype i = 0; i < starts.size(); ++i)
        EXPECT_TRUE(lines.at(i).startsWith(starts.at(i)) && lines.at(i).endsWith(u')')) << lines.at(i).toStdString();
    // Four commas at most mean no more than five suggestions.
    EXPECT_LE(lines.at(0).count(u','), 4);
    EXPECT_TRUE(err.data().isEmpty());

    EXPECT_EQ(run(RunMode::Spell, {QStringLiteral("spelled-right.htm")}), ExitSuccess);
    EXPECT_TRUE(out.data().isEmpty());
    // The personal word list counts.
    TestHome::write(home.programFolder() + QStringLiteral("Personal.dic"), "walkign\r\nevrybody\r\nTeh\r\ncaf\xc3\xa9\r\n");
    // The four words now in the list are just those reported before, the accented one in UTF-8, so
    // nothing is left to print.
    EXPECT_EQ(run(RunMode::Spell, {QStringLiteral("spelling.htm")}), ExitSuccess);
    EXPECT_TRUE(out.data().isEmpty());
    // The missing file gives ExitTrouble even though the page after it has no misspelt word.
    EXPECT_EQ(run(RunMode::Spell, {QStringLiteral("missing.htm"), QStringLiteral("spelled-right.htm")}), ExitTrouble);
    EXPECT_EQ(err.data(), "qhtml: missing.htm: No such file or directory\n");
}

// The HTML the import would put in a page, file after file; a file that cannot be read or whose
// HTML a page could not hold is named, and the others go on. The file's size does not count.
TEST_F(BatchMode, RichTextPrintsWhatTheImportWouldInsert)
{
    QDir::setCurrent(home.path(QString()));
    // The picture data alone has as many bytes as the limit that stops a page, yet the file is
    // taken, since the picture leaves nothing in the HTML.
    TestHome::write(home.path(QStringLiteral("letter.rtf")),
                    "{\\rtf1\\pard Dear <Sam>,{\\pict " + QByteArray(OpenSizeLimit, 'f') + "}\\par\\b caf\\'e9}");
    // One character more than a page holds. The file itself can be read, so it is the HTML made
    // from it that is refused.
    TestHome::write(home.path(QStringLiteral("long.rtf")), "{\\rtf1\\pard " + QByteArray(TextSpaceLimit + 1, 'x') + "}");
    // The length is given because there is a zero byte inside. Without it the array would end at
    // that byte and hold 6 bytes in place of 8.
    TestHome::write(home.path(QStringLiteral("nul.rtf")), QByteArray("{\\rtf1\0}", 8));
    const QStringList files{QStringLiteral("letter.rtf"), QStringLiteral("missing.rtf"), QStringLiteral("long.rtf"),
                            QStringLiteral("nul.rtf"), QStringLiteral("letter.rtf")};

    EXPECT_EQ(run(RunMode::RichText, files), ExitTrouble);
    // Angle brackets are escaped, \par turns into a line break tag, and the byte E9 comes out as
    // UTF-8. The blank after a control word is kept. The file stands first and last in the list,
    // so its HTML is expected twice, with the three refusals between.
    const QByteArray letter = " Dear &lt;Sam&gt;,<BR><B> caf\xc3\xa9</B>\r\n";
    EXPECT_EQ(out.data(), letter + letter);
    EXPECT_EQ(err.data(), "qhtml: missing.rtf: No such file or directory\n"
                          "qhtml: long.rtf: its HTML would have more characters than the editor holds (30000); --large takes it\n"
                          "qhtml: nul.rtf: not a text file\n");
    EXPECT_EQ(run(RunMode::RichText, {QStringLiteral("letter.rtf")}), ExitSuccess);
    EXPECT_TRUE(err.data().isEmpty());
}

TEST_F(BatchMode, HelpVersionAndAWrongCommandLine)
{
    EXPECT_EQ(run(RunMode::Help, {}), ExitSuccess);
    EXPECT_EQ(out.data(), commandLineHelp().toUtf8());
    EXPECT_EQ(run(RunMode::Version, {}), ExitSuccess);
    // QHTML_VERSION has to be a string literal, as the compiler joins it with the texts on either
    // side.
    EXPECT_EQ(out.data(), "Quorbel HTML " QHTML_VERSION "\n");
    // The complaint about the missing file name is printed when the parsed line is run, and it
    // goes to the error output with nothing on the standard one.
    EXPECT_EQ(runLine(parseCommandLine({QStringLiteral("qhtml"), QStringLiteral("--upper")})), ExitTrouble);
    EXPECT_EQ(err.data(), "qhtml: Name at least one FILE to work on.\nTry 'qhtml --help' for more information.\n");
    EXPECT_TRUE(out.data().isEmpty());
}

} // namespace
