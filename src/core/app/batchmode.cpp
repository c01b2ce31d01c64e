#include "core/app/batchmode.h"

#include "core/analysis/pagecheck.h"
#include "core/app/reportwriter.h"
#include "core/base/files/programfolder.h"
#include "core/base/files/userstore.h"
#include "core/base/files/wholefile.h"
#include "core/base/program/largedocuments.h"
#include "core/base/spelling/pagewords.h"
#include "core/base/spelling/spelling.h"
#include "core/base/text/tagcase.h"
#include "core/documents/pagefile.h"
#include "core/transforms/documenttransforms.h"
#include "core/transforms/rtfconverter.h"
#include "core/transforms/rtfimport.h"
#include "core/transforms/textimport.h"

#include <QFile>
#include <QIODevice>
#include <QStringBuilder>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qhtml {

namespace {

const QString ProgramName = QStringLiteral("qhtml");
// The most suggestions --spell prints for a word.
constexpr qsizetype PrintedSuggestions = 5;
constexpr QFileDevice::Permissions AnyoneMayWrite(QFileDevice::WriteOwner | QFileDevice::WriteGroup
                                                  | QFileDevice::WriteOther);
const QString LargeHint = QStringLiteral("; --large takes it");

// Messages are always UTF-8. Pages printed by --stdout do not pass through here, because they keep
// their own encoding.
void print(QIODevice& device, const QString& text)
{
    device.write(text.toUtf8());
}

// A message about one file on err, as "qhtml: FILE: reason".
void complain(QIODevice& err, const QString& file, const QString& reason)
{
    print(err, ProgramName % QStringLiteral(": ") % file % QStringLiteral(": ") % reason % u'\n');
}

// More characters than the limits let a pane hold, and how to lift them when they are a page's.
QString tooManyCharacters(const DocumentLimits& limits)
{
    return QStringLiteral("more characters than the editor holds (") % QString::number(limits.textSpace) % u')'
        % (limits == PageLimits ? LargeHint : QString());
}

// Why a file was not taken. byteLimit and limits are those it was read under; largeWouldTake: a
// large document would have taken it, which the reason then says.
QString refusalReason(PageRefusal refusal, const QString& openError, qint64 byteLimit, const DocumentLimits& limits,
                      bool largeWouldTake)
{
    const QString hint = largeWouldTake ? LargeHint : QString();
    switch (refusal) {
    case PageRefusal::CannotOpen:
        return openError;
    case PageRefusal::TooLarge:
        return QStringLiteral("too large: the editor opens files of less than ") % QString::number(byteLimit)
            % QStringLiteral(" bytes") % hint;
    case PageRefusal::NotText:
        return QStringLiteral("not a text file");
    case PageRefusal::BeyondTextSpace:
        return tooManyCharacters(largeWouldTake ? limits : LargeDocumentLimits);
    case PageRefusal::None:
        break;
    }
    return QString();
}

// The page in file, or nothing with the reason on err.
std::optional<PageFile> readPage(const QString& file, const DocumentLimits& limits, QIODevice& err)
{
    PageFile page = readPageFileWithin(file, limits);
    if (page.taken())
        return page;
    const qint64 byteLimit = page.opensAsLargeDocument ? limits.openSize : LargeDocumentLimits.openSize;
    complain(err, file, refusalReason(page.refusal, page.openError, byteLimit, limits, page.opensAsLargeDocument));
    return std::nullopt;
}

int checkFile(const QString& file, const CheckChoices& checks, const DocumentLimits& limits, QIODevice& out,
              QIODevice& err)
{
    const std::optional<PageFile> page = readPage(file, limits, err);
    if (!page)
        return ExitTrouble;
    const PageCheck check = checkPage(page->content.text, checks);
    if (!check.trouble.isEmpty()) {
        complain(err, file, check.trouble);
        return ExitTrouble;
    }
    int code = check.html5Found ? ExitCheckFoundErrors : ExitSuccess;
    ReportWriter report(out, file);
    for (const CheckFinding& finding : check.findings) {
        const bool error = finding.kind == FindingKind::Error;
        report.add(finding.line, error ? "error"_L1 : "warning"_L1, finding.text);
        if (error)
            code = ExitCheckFoundErrors;
    }
    report.finish();
    return code;
}

// "WORD (suggestion, suggestion)", or the word alone when the dictionary offers nothing.
QString misspeltLine(const QString& word, const Speller& speller)
{
    const QStringList suggestions = speller.suggestions(word).mid(0, PrintedSuggestions);
    if (suggestions.isEmpty())
        return word;
    return word % QStringLiteral(" (") % suggestions.join(QStringLiteral(", ")) % u')';
}

int spellFile(const QString& file, const DocumentLimits& limits, Spelling& spelling, QIODevice& out, QIODevice& err)
{
    const std::optional<PageFile> page = readPage(file, limits, err);
    if (!page)
        return ExitTrouble;
    const QString& text = page->content.text;
    const PageSpeller speller = spelling.spellerFor(text, programFolderPath());
    if (!speller.speller) {
        complain(err, file, speller.trouble);
        return ExitTrouble;
    }
    ReportWriter report(out, file);
    qsizetype line = 1;
    qsizetype counted = 0; // the position the line is counted up to
    visitPageWords(text, 0, PageEnd, [&](PageWord&& word) {
        if (spelling.accepts(*speller.speller, word.word))
            return true;
        line += QStringView(text).sliced(counted, word.start - counted).count(u'\n');
        counted = word.start;
        report.add(line, "misspelt"_L1, misspeltLine(word.word, *speller.speller));
        return true;
    });
    report.finish();
    return report.reported() ? ExitCheckFoundErrors : ExitSuccess;
}

int transformFile(const QString& file, const CommandLine& line, const DocumentLimits& limits, QIODevice& out,
                  QIODevice& err)
{
    std::optional<PageFile> page = readPage(file, limits, err);
    if (!page)
        return ExitTrouble;
    DecodedText& content = page->content;
    const QString text = transformedText(content.text, line.transform);
    if (!limits.holds(text.size())) {
        complain(err, file, QStringLiteral("left as it was: the result would have ") + tooManyCharacters(limits));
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
int printRichText(const QString& file, const DocumentLimits& limits, QIODevice& out, QIODevice& err)
{
    const TextFileBytes rtf = readTextFileBytes(file, RichTextByteLimit);
    if (rtf.refusal != PageRefusal::None) {
        complain(err, file, refusalReason(rtf.refusal, rtf.openError, RichTextByteLimit, limits, false));
        return ExitTrouble;
    }
    const QString html = RichTextToHtml(rtf.bytes);
    if (!importedTextFits(0, 0, html.size(), limits.textSpace)) {
        complain(err, file, QStringLiteral("its HTML would have ") + tooManyCharacters(limits));
        return ExitTrouble;
    }
    print(out, html);
    return ExitSuccess;
}

int runFile(const QString& file, const CommandLine& line, const DocumentLimits& limits, Spelling& spelling,
            QIODevice& out, QIODevice& err)
{
    switch (line.mode) {
    case RunMode::Check:
        return checkFile(file, line.checks, limits, out, err);
    case RunMode::Spell:
        return spellFile(file, limits, spelling, out, err);
    case RunMode::RichText:
        return printRichText(file, limits, out, err);
    default:
        return transformFile(file, line, limits, out, err);
    }
}

int runOnEachFile(const CommandLine& line, QIODevice& out, QIODevice& err)
{
    // The store is read once for all the files.
    const DocumentLimits limits = batchLimits(line);
    int code = ExitSuccess;
    Spelling spelling;
    for (const QString& file : line.files)
        code = std::max(code, runFile(file, line, limits, spelling, out, err));
    return code;
}

} // namespace

DocumentLimits batchLimits(const CommandLine& line)
{
    return documentLimits(line.large || storedLargeDocuments(UserStore()));
}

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
    // Reached only by a value outside the enumeration, which leaves the text alone.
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
    case RunMode::Spell:
    case RunMode::Transform:
    case RunMode::RichText:
        return runOnEachFile(line, out, err);
    case RunMode::Editor:
        break;
    }
    return ExitTrouble;
}

} // namespace qhtml
