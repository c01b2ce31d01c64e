/*
 * Runs a page's text through libtidy, loaded at run time, and returns its warnings and errors as
 * findings ordered by line. html5Findings ties a Collected to a new tidy document; parsing,
 * repairing and diagnosing then call collect for each message, which gets back to that Collected
 * through the document's application data. The callback and the options must therefore be set
 * before parsing starts. Without the library the result has no findings, only a text saying why.
 */
#include "core/analysis/html5check.h"

#include "core/base/files/runtimelibrary.h"

#include <tidy/tidy.h>

#include <QByteArray>

#include <algorithm>

namespace qhtml {

namespace {

// The part of libtidy's interface the check uses, loaded on the first check.
struct TidyLibrary
{
    // The pointer types are taken from tidy's own header, so calls are type-checked although the
    // functions are looked up by name.
    decltype(tidyCreate)* create = nullptr;
    decltype(tidyRelease)* release = nullptr;
    decltype(tidySetAppData)* setAppData = nullptr;
    decltype(tidyGetAppData)* appData = nullptr;
    decltype(tidySetCharEncoding)* setCharEncoding = nullptr;
    decltype(tidyOptSetBool)* setBool = nullptr;
    decltype(tidyOptGetInt)* intOption = nullptr;
    decltype(tidySetMessageCallback)* setMessageCallback = nullptr;
    decltype(tidyGetMessageDoc)* messageDoc = nullptr;
    decltype(tidyGetMessageLevel)* messageLevel = nullptr;
    decltype(tidyGetMessageLine)* messageLine = nullptr;
    decltype(tidyGetMessage)* message = nullptr;
    decltype(tidyParseString)* parseString = nullptr;
    decltype(tidyCleanAndRepair)* cleanAndRepair = nullptr;
    decltype(tidyRunDiagnostics)* runDiagnostics = nullptr;

    // Stops at the first function that does not resolve and leaves the later pointers null, so the
    // table may be used only after true.
    bool resolve(QLibrary& library)
    {
        return resolveFunction(library, create, "tidyCreate") && resolveFunction(library, release, "tidyRelease")
               && resolveFunction(library, setAppData, "tidySetAppData")
               && resolveFunction(library, appData, "tidyGetAppData")
               && resolveFunction(library, setCharEncoding, "tidySetCharEncoding")
               && resolveFunction(library, setBool, "tidyOptSetBool")
               && resolveFunction(library, intOption, "tidyOptGetInt")
               && resolveFunction(library, setMessageCallback, "tidySetMessageCallback")
               && resolveFunction(library, messageDoc, "tidyGetMessageDoc")
               && resolveFunction(library, messageLevel, "tidyGetMessageLevel")
               && resolveFunction(library, messageLine, "tidyGetMessageLine")
               && resolveFunction(library, message, "tidyGetMessage")
               && resolveFunction(library, parseString, "tidyParseString")
               && resolveFunction(library, cleanAndRepair, "tidyCleanAndRepair")
               && resolveFunction(library, runDiagnostics, "tidyRunDiagnostics");
    }
};

// libtidy, loaded once for the run; nothing when it is not installed.
const TidyLibrary* tidyLibrary()
{
    return loadedLibrary<TidyLibrary>(QHTML_TIDY_LIBRARY);
}

// What one check collects while tidy reports. Tidy itself reports nothing more once its errors
// reach its show-errors setting, so neither does the check.
struct Collected
{
    std::vector<CheckFinding> findings;
    ulong shownErrors = 0;
    // Counts TidyError messages only; bad-document and fatal ones become Error findings without
    // raising it.
    ulong errors = 0;
};

std::optional<FindingKind> findingKind(TidyReportLevel level)
{
    switch (level) {
    case TidyWarning:
        return FindingKind::Warning;
    case TidyError:
    case TidyBadDocument:
    case TidyFatal:
        return FindingKind::Error;
    default:
        return std::nullopt; // information, the summary and tidy's own dialogue
    }
}

Bool TIDY_CALL collect(TidyMessage message)
{
    // Not null here: a message can only come from a document that this same library created.
    const TidyLibrary& tidy = *tidyLibrary();
    auto& collected = *static_cast<Collected*>(tidy.appData(tidy.messageDoc(message)));
    const TidyReportLevel level = tidy.messageLevel(message);
    const std::optional<FindingKind> kind = findingKind(level);
    // Counted before the comparison below: with a limit of 6, errors one to five are kept, and the
    // sixth and everything after it, warnings included, are dropped.
    if (level == TidyError)
        ++collected.errors;
    if (kind && collected.errors < collected.shownErrors)
        collected.findings.push_back({*kind, std::max<qsizetype>(tidy.messageLine(message), 1),
                                      Html5FindingPrefix + QString::fromUtf8(tidy.message(message))});
    return no; // nothing goes to tidy's own output
}

} // namespace

Html5Check html5Findings(const QString& text)
{
    const TidyLibrary* tidy = tidyLibrary();
    if (!tidy)
        return {{}, QStringLiteral("The HTML5 check needs libtidy (" QHTML_TIDY_LIBRARY "), which is not installed.")};
    Collected collected;
    const TidyDoc document = tidy->create();
    // Tidy keeps only the address, so collected must stay in place until the document is released.
    tidy->setAppData(document, &collected);
    tidy->setMessageCallback(document, collect);
    // Must match toUtf8 below and fromUtf8 in collect.
    tidy->setCharEncoding(document, "utf8");
    tidy->setBool(document, TidyQuiet, yes);
    collected.shownErrors = tidy->intOption(document, TidyShowErrors);
    const QByteArray bytes = text.toUtf8();
    // Tidy returns 1 for warnings and 2 for errors, so such pages go on to the next step; a
    // negative result ends the run, and the findings so far are still returned.
    if (tidy->parseString(document, bytes.constData()) >= 0 && tidy->cleanAndRepair(document) >= 0)
        tidy->runDiagnostics(document);
    tidy->release(document);
    // The three steps each report in turn, so lines can come out of order; the stable sort keeps
    // tidy's order within one line.
    std::stable_sort(collected.findings.begin(), collected.findings.end(),
                     [](const CheckFinding& a, const CheckFinding& b) { return a.line < b.line; });
    return {std::move(collected.findings), QString()};
}

} // namespace qhtml
