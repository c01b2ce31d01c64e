/*
 * Lays out a page as printable lines and sends it to the printer, one job for each copy.
 * PrintDocument lets the printer ask for the choices first, and a cancelled choice ends the
 * command without a message.
 */
#include "core/documents/printing.h"

#include "core/base/activepane.h"
#include "core/base/documentwindow.h"
#include "core/base/editor.h"
#include "core/base/editpane.h"
#include "core/base/lineends.h"
#include "core/base/printer.h"
#include "core/base/today.h"
#include "core/base/ui.h"

namespace qhtml {

QStringList printoutLines(const QString& caption, const QString& date, const QString& time, const QString& content)
{
    QStringList lines{PrintoutHeading,
                      QStringLiteral("( ") + caption + QStringLiteral(" ) on the ") + date + QStringLiteral(" at ") + time,
                      PrintoutRule, QStringLiteral(" ")};
    // Splitting gives at least one line even for empty content, so last() below has something to
    // add to. Content that ends with a line end gives an empty last line, which then takes the
    // form feed.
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
    const std::optional<PrintChoice> choice = printer.choosePrint(pane.selLength() > 0);
    if (!choice)
        return;
    for (int copy = 0; copy < choice->copies; ++copy) {
        // The content and the time are fetched again for each copy, so the headings of two copies
        // may show different times.
        const QString content = choice->selectionOnly ? pane.selText() : pane.text();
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
