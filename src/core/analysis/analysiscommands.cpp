/*
 * Connects the page checker and the page statistics to the editor. The commands registered here
 * open the dialogs; the other functions take the active pane's text and caption, run the analysis
 * on them and return findings, figures or printable lines. Nothing is kept between calls, so each
 * result follows the document that is active at that moment.
 */
#include "core/analysis/analysiscommands.h"

#include "core/analysis/spellcheck.h"
#include "core/base/commands/activepane.h"
#include "core/base/commands/commandkeys.h"
#include "core/base/commands/commandtable.h"
#include "core/base/commands/markers.h"
#include "core/base/commands/modaldialog.h"
#include "core/base/ports/editor.h"
#include "core/base/ports/editpane.h"
#include "core/base/ports/ui.h"
#include "core/base/state/documentwindow.h"
#include "core/base/text/pathtext.h"

namespace qhtml {

namespace {

// Empty without an active window, so callers need no null check of their own.
QString activeCaption(const Editor& editor)
{
    const DocumentWindow* window = ActiveWindow(editor);
    return window ? window->caption() : QString();
}

QString activeText(const Editor& editor)
{
    const EditPane* pane = ActivePane(editor);
    return pane ? pane->text() : QString();
}

} // namespace

void OpenHtmlChecker(Editor& editor)
{
    if (!ActivePane(editor))
        return;
    RunModalDialog(editor, Marker::LinkDialog, [&editor] {
        editor.ui.dialogs.run<Dialog::HtmlChecker>(editor);
        return DialogResult();
    });
}

void OpenPageStats(Editor& editor)
{
    if (ActivePane(editor))
        editor.ui.dialogs.run<Dialog::PageStats>(editor);
}

QString AnalysedFileLabel(const Editor& editor)
{
    return QStringLiteral("File : ") + fileNamePart(activeCaption(editor));
}

QStringList CheckActivePage(Editor& editor, const CheckChoices& choices)
{
    // Declared outside the block so that the busy cursor's scope ends before a message box can
    // open and wait for the user.
    PageCheck check;
    {
        const BusyCursor busy(editor.ui);
        check = checkPage(activeText(editor), choices);
    }
    if (!check.trouble.isEmpty())
        editor.ui.message(check.trouble, MessageIcon::Exclamation);
    return checkReport(check.findings);
}

PageStatistics ScanActivePage(Editor& editor)
{
    // Lives until the return value has been computed, so it covers the whole scan.
    const BusyCursor busy(editor.ui);
    return pageStatistics(activeText(editor), activeCaption(editor));
}

QStringList PageStatsPrintout(const Editor& editor, const PageStatistics& statistics)
{
    // The statistics come from an earlier scan while the caption is read now, so the scanned
    // document must still be the active one.
    return pageStatsPrintout(statistics, activeCaption(editor), QDateTime::currentDateTime());
}

void AddAnalysisCommands(CommandTable& commands)
{
    commands.add({CommandKey::PageStats, QStringLiteral("&Page Stats"), QStringLiteral("Ctrl+J"), finishing(OpenPageStats)});
    commands.add({CommandKey::HtmlChecker, QStringLiteral("&HTML Checker"), QStringLiteral("F7"), finishing(OpenHtmlChecker)});
    commands.add({CommandKey::CheckSpelling, QStringLiteral("Check S&pelling"), QStringLiteral("Ctrl+F7"),
                  finishing(CheckSpelling)});
}

} // namespace qhtml
