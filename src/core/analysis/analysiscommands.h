#pragma once

#include "core/analysis/pagecheck.h"
#include "core/analysis/pagestatistics.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace qhtml {

class CommandTable;
struct Editor;

namespace Dialog {
// The HTML checker over the active document.
struct HtmlChecker
{
    using Show = std::function<void(Editor&)>;
};
// The page statistics of the active document.
struct PageStats
{
    using Show = std::function<void(Editor&)>;
};
} // namespace Dialog

// "&HTML Checker": the checker, opened as the link dialogs are (their marker waits in
// WizardResult, the extras bar steps aside, a snapshot is taken). Nothing without a document.
void OpenHtmlChecker(Editor& editor);
// "&Page Stats": the statistics dialog, shown as it is. Nothing without a document.
void OpenPageStats(Editor& editor);

// The line both dialogs head with: "File : " and the active window's file name.
QString AnalysedFileLabel(const Editor& editor);
// The checker's report on the active pane as it stands, under the hourglass. When tidy cannot
// look, the report has the other findings and a message says why.
QStringList CheckActivePage(Editor& editor, const CheckChoices& choices);
// The statistics of the active pane, under the hourglass.
PageStatistics ScanActivePage(Editor& editor);
// The printout of a scan of the active page, dated now.
QStringList PageStatsPrintout(const Editor& editor, const PageStatistics& statistics);

// Registers the checker and statistics commands.
void AddAnalysisCommands(CommandTable& commands);

} // namespace qhtml
