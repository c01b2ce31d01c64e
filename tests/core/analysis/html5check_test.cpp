/*
 * Checks the HTML5 findings that come from tidy, alone and merged into the checker's report. Small
 * pages are compared with findings written out by hand, and fixture files with what the installed
 * tidy program prints for them. The last test runs the whole page check with the HTML5 choice on
 * and then off. Findings are compared by kind, line and text, so helpers build the expected ones
 * with the common prefix.
 */
#include "core/analysis/html5check.h"
#include "core/analysis/pagecheck.h"
#include "core/documents/pagefile.h"
#include "qstringprinter.h"
#include "testhome.h"

#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace qhtml {
// Failing comparisons print the finding as the batch mode would.
inline void PrintTo(const CheckFinding& finding, std::ostream* out)
{
    *out << finding.line << (finding.kind == FindingKind::Error ? ": error: " : ": warning: ")
         << finding.text.toStdString();
}
} // namespace qhtml

namespace {

// Builds an expected warning; the prefix is added here, so the cases give tidy's bare words.
CheckFinding warning(qsizetype line, const char* text)
{
    return {FindingKind::Warning, line, Html5FindingPrefix + QString::fromUtf8(text)};
}

CheckFinding error(qsizetype line, const char* text)
{
    return {FindingKind::Error, line, Html5FindingPrefix + QString::fromUtf8(text)};
}

// Reads a fixture through the program's own page reader, so the check gets the text as an opened
// page would have it.
QString fixtureText(const char* name)
{
    return readPageFile(testData(QStringLiteral("batch/") + QString::fromUtf8(name)), PageLimits).content.text;
}

// One page with the findings expected for it, in order; an empty list means a page without faults.
struct Html5Case
{
    const char* name;
    QString page;
    std::vector<CheckFinding> findings;
};

TEST(Html5Check, TidysFindingsWithItsLinesErrorsAndWarningsApart)
{
    const QString head = QStringLiteral("<!DOCTYPE html>\r\n<html><head><title>t</title></head><body>\r\n");
    const std::vector<Html5Case> cases{
        {"AValidPageGivesNothing", head + "<p>Fine &amp; <b>well</b></p>\r\n</body></html>\r\n", {}},
        {"AnUnknownElementIsAnError", head + "<wibble>x</wibble>\r\n</body></html>",
         {error(3, "<wibble> is not recognized!"), warning(3, "discarding unexpected <wibble>"),
          warning(3, "discarding unexpected </wibble>")}},
        {"AMissingAltIsAWarning", head + "\r\n<img src=\"a.png\">\r\n</body></html>",
         {warning(4, "<img> lacks \"alt\" attribute")}},
        {"APageWithoutDoctypeSaysSoOnItsFirstLine", "<title>t</title>\r\n<p>x</p>",
         {warning(1, "missing <!DOCTYPE> declaration"), warning(2, "inserting implicit <body>")}},
        {"FindingsComeInTheOrderOfTheLines", head + "<p><b>x</p>\r\n<img src=a>\r\n</body></html>",
         {warning(3, "missing </b> before </p>"), warning(4, "inserting implicit <b>"),
          warning(4, "<img> lacks \"alt\" attribute")}},
    };
    for (const Html5Case& c : cases) {
        const Html5Check check = html5Findings(c.page);
        // An empty trouble text shows that the check itself ran, so an empty list of findings
        // really means no faults.
        EXPECT_TRUE(check.trouble.isEmpty()) << c.name;
        EXPECT_EQ(check.findings, c.findings) << c.name;
    }
}

// The same findings as Debian's tidy prints for the file (`tidy -q -e`), in the order of the lines:
// after the error that reaches its limit of errors shown, nothing.
TEST(Html5Check, FindsWhatTheTidyProgramReports)
{
    for (const char* fixture : {"html5-faults.htm", "html5-valid.htm", "html5-many-errors.htm", "checked.htm"}) {
        QProcess tidy;
        tidy.start(QStringLiteral("tidy"), {QStringLiteral("-q"), QStringLiteral("-e"),
                                            testData(QStringLiteral("batch/") + QString::fromUtf8(fixture))});
        // False when tidy could not be started or took longer than 30 seconds. The skip leaves the
        // whole test, not just this fixture.
        if (!tidy.waitForFinished(30000))
            GTEST_SKIP() << "Debian's tidy is not installed (scripts/test installs it)";
        static const QRegularExpression findingLine(QStringLiteral("^line (\\d+) column \\d+ - (Warning|Error): (.*)$"),
                                                    QRegularExpression::MultilineOption);
        std::vector<CheckFinding> expected;
        for (const QRegularExpressionMatch& match : findingLine.globalMatch(QString::fromUtf8(tidy.readAllStandardError())))
            expected.push_back({match.captured(2) == u"Error" ? FindingKind::Error : FindingKind::Warning,
                                match.captured(1).toLongLong(), Html5FindingPrefix + match.captured(3)});
        // The sort has to be stable: findings on the same line must keep the order in which tidy
        // printed them.
        std::stable_sort(expected.begin(), expected.end(),
                         [](const CheckFinding& a, const CheckFinding& b) { return a.line < b.line; });
        EXPECT_EQ(html5Findings(fixtureText(fixture)).findings, expected) << fixture;
    }
}

TEST(Html5Check, TheCheckerReportListsTidysFindingsWithTheOthersLineByLine)
{
    CheckChoices choices;
    // Ticks the first target alone, HTML 2.0, so each table tag warns once.
    choices.targets = {true, false, false, false, false, false};
    choices.html5 = true;
    const QString page = QStringLiteral("<!DOCTYPE html>\r\n<html><head><title>t</title></head><body>\r\n"
                                        "<table><tr><td>cell</td></tr></table>\r\n<img src=a>\r\n</body></html>");
    const PageCheck check = checkPage(page, choices);
    EXPECT_TRUE(check.html5Found);
    EXPECT_EQ(checkReport(check.findings),
              (QStringList{"-- Checking Documents HTML", " ",
                           "* Warning ! - Line ( 3) <TABLE> Not supported by HTML 2.0",
                           "* Warning ! - Line ( 3) <TR> Not supported by HTML 2.0",
                           "* Warning ! - Line ( 3) <TD> Not supported by HTML 2.0",
                           "* Warning ! - Line ( 3) </TD> Not supported by HTML 2.0",
                           "* Warning ! - Line ( 3) </TR> Not supported by HTML 2.0",
                           "* Warning ! - Line ( 3) </TABLE> Not supported by HTML 2.0",
                           "* Warning ! - Line ( 4) HTML5: <img> lacks \"alt\" attribute", " ",
                           "-- Finished Checking", " 7 Warning(s)", " 0 Error(s)"}));
    // Without the HTML5 choice the alt warning goes and the six table warnings remain.
    choices.html5 = false;
    EXPECT_FALSE(checkPage(page, choices).html5Found);
    EXPECT_EQ(checkPage(page, choices).findings.size(), 6u);
}

} // namespace
