#include "core/app/batchmode.h"

#include "core/base/files/wholefile.h"
#include "core/base/text/tagcase.h"
#include "core/documents/documentcontroller.h"
#include "core/documents/pagefile.h"
#include "core/transforms/documenttransforms.h"
#include "core/transforms/rtfconverter.h"
#include "core/transforms/rtfimport.h"
#include "core/transforms/textimport.h"

#include <QFile>
#include <QIODevice>
#include <QStringBuilder>

#include <algorithm>

namespace qhtml {

namespace {

const QString ProgramName = QStringLiteral("qhtml");
constexpr qsizetype AverageFindingLength = 60; // a report line without its file name
constexpr QFileDevice::Permissions AnyoneMayWrite(QFileDevice::WriteOwner | QFileDevice::WriteGroup
                                                  | QFileDevice::WriteOther);
const QString TooManyCharacters = QStringLiteral("more characters than the editor holds (")
    + QString::number(TextSpaceLimit) + u')';

void print(QIODevice& device, const QString& text)
{
    device.write(text.toUtf8());
}

// A message about one file on err, as "qhtml: FILE: reason".
void complain(QIODevice& err, const QString& file, const QString& reason)
{
    print(err, ProgramName % QStringLiteral(": ") % file % QStringLiteral(": ") % reason % u'\n');
}

QString refusalReason(PageRefusal refusal, const QString& openError, qint64 byteLimit = OpenSizeLimit)
{
    switch (refusal) {
    case PageRefusal::CannotOpen:
        return openError;
    case PageRefusal::TooLarge:
        return QStringLiteral("too large: the editor opens files of less than ") + QString::number(byteLimit)
            + QStringLiteral(" bytes");
    case PageRefusal::NotText:
        return QStringLiteral("not a text file");
    case PageRefusal::BeyondTextSpace:
        return TooManyCharacters;
    case PageRefusal::None:
        break;
    }
    return QString();
}

// The page in file, or nothing with the reason on err.
std::optional<PageFile> readPage(const QString& file, QIODevice& err)
{
    PageFile page = readPageFile(file);
    if (page.taken())
        return page;
    complain(err, file, refusalReason(page.refusal, page.openError));
    return std::nullopt;
}

int checkFile(const QString& file, const TickedTargets& targets, QIODevice& out, QIODevice& err)
{
    const std::optional<PageFile> page = readPage(file, err);
    if (!page)
        return ExitTrouble;
    int code = ExitSuccess;
    // The findings of a file go out in one write: a page can have thousands.
    const std::vector<CheckFinding> findings = htmlFindings(page->content.text, targets);
    QString report;
    report.reserve(qsizetype(findings.size()) * (file.size() + AverageFindingLength));
    for (const CheckFinding& finding : findings) {
        const bool error = finding.kind == FindingKind::Error;
        report += file % u':' % QString::number(finding.line)
            % (error ? QStringLiteral(": error: ") : QStringLiteral(": warning: ")) % finding.text % u'\n';
        if (error)
            code = ExitCheckFoundErrors;
    }
    print(out, report);
    return code;
}

int transformFile(const QString& file, const CommandLine& line, QIODevice& out, QIODevice& err)
{
    std::optional<PageFile> page = readPage(file, err);
    if (!page)
        return ExitTrouble;
    DecodedText& content = page->content;
    const QString text = transformedText(content.text, line.transform);
    if (text.size() > TextSpaceLimit) {
        complain(err, file, QStringLiteral("left as it was: the result would have ") + TooManyCharacters);
        return ExitTrouble;
    }
    // A page the rewrite leaves alike is not written again, so it keeps its time and may be
    // read-only; printed, it is the file as it is.
    const bool alike = text == content.text;
    const QByteArray bytes = alike ? page->bytes : pageFileBytes(text, content.encoding, content.lineEnds);
    if (line.toStdout) {
        out.write(bytes);
        return ExitSuccess;
    }
    if (alike)
        return ExitSuccess;
    // A file marked read-only stays so even for a user the system would let replace it.
    if (!(QFile::permissions(file) & AnyoneMayWrite)) {
        complain(err, file, QStringLiteral("left as it was: the file is read-only"));
        return ExitTrouble;
    }
    if (const QString error = WriteWholeFile(file, bytes); !error.isEmpty()) {
        // The error names the file first, as the line does already.
        complain(err, file, QStringLiteral("left as it was: ") + error.mid(file.size() + 2));
        return ExitTrouble;
    }
    return ExitSuccess;
}

// The HTML File > Import > Rich Text > HTML would put in a page, held to what a page holds.
int printRichText(const QString& file, QIODevice& out, QIODevice& err)
{
    const TextFileBytes rtf = readTextFileBytes(file, RichTextByteLimit);
    if (rtf.refusal != PageRefusal::None) {
        complain(err, file, refusalReason(rtf.refusal, rtf.openError, RichTextByteLimit));
        return ExitTrouble;
    }
    const QString html = RichTextToHtml(rtf.bytes);
    const qsizetype limit = TextSpaceLimit;
    if (!importedTextFits(0, 0, html.size(), limit)) {
        complain(err, file, QStringLiteral("its HTML would have ") + TooManyCharacters);
        return ExitTrouble;
    }
    print(out, html);
    return ExitSuccess;
}

int runFile(const QString& file, const CommandLine& line, QIODevice& out, QIODevice& err)
{
    switch (line.mode) {
    case RunMode::Check:
        return checkFile(file, line.targets, out, err);
    case RunMode::RichText:
        return printRichText(file, out, err);
    default:
        return transformFile(file, line, out, err);
    }
}

int runOnEachFile(const CommandLine& line, QIODevice& out, QIODevice& err)
{
    int code = ExitSuccess;
    for (const QString& file : line.files)
        code = std::max(code, runFile(file, line, out, err));
    return code;
}

} // namespace

QString versionText()
{
    return QStringLiteral("Quorbel HTML " QHTML_VERSION "\n");
}

QString transformedText(const QString& text, BatchTransform transform)
{
    switch (transform) {
    case BatchTransform::Format:
        return formattedHtml(text);
    case BatchTransform::Upper:
        return foldTagCase(text, true);
    case BatchTransform::Lower:
        return foldTagCase(text, false);
    case BatchTransform::Compact:
        return withoutLineBreaks(text);
    }
    return text;
}

int RunCommandLine(const CommandLine& line, QIODevice& out, QIODevice& err)
{
    switch (line.mode) {
    case RunMode::Help:
        print(out, commandLineHelp());
        return ExitSuccess;
    case RunMode::Version:
        print(out, versionText());
        return ExitSuccess;
    case RunMode::Error:
        print(err, ProgramName % QStringLiteral(": ") % line.error
                       % QStringLiteral("\nTry 'qhtml --help' for more information.\n"));
        return ExitTrouble;
    case RunMode::Check:
    case RunMode::Transform:
    case RunMode::RichText:
        return runOnEachFile(line, out, err);
    case RunMode::Editor:
        break;
    }
    return ExitTrouble;
}

} // namespace qhtml
