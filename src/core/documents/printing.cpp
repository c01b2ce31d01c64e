/*
 * Prints the active document or its selection. PrintDocument asks for the person's choice, has
 * printoutLines lay out heading, content and rules as plain lines, and sends them to the printer
 * once per copy. With no active window or no choice made, nothing is printed.
 */
#include "core/documents/printing.h"

#include "core/base/commands/activepane.h"
#include "core/base/ports/editor.h"
#include "core/base/ports/editpane.h"
#include "core/base/ports/printer.h"
#include "core/base/ports/ui.h"
#include "core/base/state/documentwindow.h"
#include "core/base/text/lineends.h"
#include "core/base/text/pathtext.h"
#include "core/base/text/today.h"

namespace qhtml {

QStringList printoutLines(const QString& caption, const QString& date, const QString& time, const QString& content)
{
    QStringList lines{PrintoutHeading,
                      QStringLiteral("( ") + caption + QStringLiteral(" ) on the ") + date + QStringLiteral(" at ") + time,
                      PrintoutRule, QStringLiteral(" ")};
    // split gives at least one line even for empty content, so the form feed below lands on a
    // content line and never on the heading. Content of two lines makes 4 + 2 + 1 = 7 lines.
    lines += content.split(LineEnd);
    lines.last() += FormFeed;
    lines += PrintoutRule;
    return lines;
}

void PrintDocument(Editor& editor)
{
    DocumentWindow* window = ActiveWindow(editor);
    if (!window)
        return;
    EditPane& pane = window->visiblePane();
    Printer& printer = editor.ui.printer();
    // The first argument tells the printer's dialog whether there is a selection to offer.
    const std::optional<PrintChoice> choice = printer.choosePrint(pane.selLength() > 0, fileNamePart(window->caption()));
    if (!choice)
        return;
    for (int copy = 0; copy < choice->copies; ++copy) {
        const QString content = choice->selectionOnly ? pane.selText() : pane.text();
        // Date and time are read anew for each copy, so the headings of a long run can differ.
        if (!printer.printJob(printoutLines(window->caption(), shortDateToday(), shortTimeNow(), content))) {
            editor.ui.message(PrinterErrorMessage);
            return;
        }
    }
}

void PrintSetup(Editor& editor)
{
    editor.ui.printer().setUp();
}

} // namespace qhtml
