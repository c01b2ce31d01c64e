/*
 * Drives the Page Stats dialog over a small page and checks what it shows before and after a scan,
 * then how it prints. The fixture opens the page in a document window first and builds the dialog
 * on that editor. Expected values come partly from literals and partly from pageStatistics run on
 * the same text, so the dialog is held to the core's own report. Printing is reached in two ways:
 * directly through printOn, and through the Print button with its modal dialog. The last test
 * leaves the dialog out and counts the pages that printPlainLines makes.
 */
#include "core/analysis/pagestatistics.h"
#include "core/base/text/lineends.h"
#include "dialogdriver.h"
#include "testeditor.h"
#include "ui/analysis/lineprinter.h"
#include "ui/analysis/pagestatsdialog.h"

#include <QFile>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

// Eight tags in all: HTML, BODY, two A with their two closing tags, and two IMG. The second link
// has an empty HREF and does not count, so the expected figures are 8 tags, 1 link and 2 images.
const QString Page = "<HTML><BODY>\r\n<A HREF=\"a.htm\">a</A> <A HREF=\"\">b</A>\r\n<IMG SRC=\"x.gif\"><IMG SRC=\"y.gif\">\r\n";

QStringList rowsOf(const QListView& view)
{
    QStringList rows;
    for (int row = 0; row < view.model()->rowCount(); ++row)
        rows << view.model()->index(row, 0).data().toString();
    return rows;
}

class PageStatsDialogTest : public ::testing::Test
{
protected:
    // Calls printOn with a printer already set up for PDF, so no print dialog comes up and the
    // result is a file in the test's home folder.
    QString printTo(const QString& name)
    {
        const QString path = t.home.path(name);
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        dialog.printOn(printer);
        return path;
    }

    // Members are built in this order and the dialog needs it: the page's window has to be open
    // before the dialog is made on the editor.
    TestEditor t;
    DocumentWindow& window = t.openWindow(Page, "/home/ann/web/links.htm");
    PageStatsDialog dialog{t.editor};
};

TEST_F(PageStatsDialogTest, OpensOnTheTagsWithNothingScannedYet)
{
    EXPECT_EQ(dialog.objectName(), "Stats");
    EXPECT_EQ(dialog.windowTitle(), "Page Stats");
    const QTabWidget& tabs = child<QTabWidget>(dialog, "SSTab1");
    QStringList titles;
    for (int tab = 0; tab < tabs.count(); ++tab)
        titles << tabs.tabText(tab);
    EXPECT_EQ(titles, (QStringList{"General Information", "Graphics Used", "Links Used", "Tags Used"}));
    // Tabs count from 0, so 3 is the last of the four, Tags Used.
    EXPECT_EQ(tabs.currentIndex(), 3);
    EXPECT_EQ(child<QLabel>(dialog, "Label5").text(), "File : links.htm");
    for (const char* list : {"List1", "List2", "List3"})
        EXPECT_EQ(child<QListView>(dialog, list).model()->rowCount(), 0);
    for (const char* count : {"Label2", "Label3", "Label4"})
        EXPECT_EQ(child<QLabel>(dialog, count).text(), "");
    EXPECT_FALSE(button(dialog, "&Print").isEnabled());
    EXPECT_TRUE(button(dialog, "&Scan Document").isEnabled());
    EXPECT_TRUE(button(dialog, "&Done").isEnabled());
    EXPECT_FALSE(button(dialog, "&Help").isEnabled());
}

TEST_F(PageStatsDialogTest, AScanFillsTheReportAndListsOnce)
{
    click(dialog, "&Scan Document");
    const PageStatistics expected = pageStatistics(Page, "/home/ann/web/links.htm");
    // The report uses the program's line end, while a QPlainTextEdit gives its text back with
    // plain "\n". The copy is needed because replace changes the string in place and expected is
    // const.
    EXPECT_EQ(child<QPlainTextEdit>(dialog, "Text1").toPlainText(), QString(expected.report).replace(LineEnd, "\n"));
    EXPECT_EQ(rowsOf(child<QListView>(dialog, "List1")), expected.tags.toStringList());
    EXPECT_EQ(rowsOf(child<QListView>(dialog, "List3")), QStringList{"\"a.htm\""});
    EXPECT_EQ(rowsOf(child<QListView>(dialog, "List2")), (QStringList{"\"x.gif\"", "\"y.gif\""}));
    EXPECT_EQ(child<QLabel>(dialog, "Label2").text(), "8");
    EXPECT_EQ(child<QLabel>(dialog, "Label3").text(), "1");
    EXPECT_EQ(child<QLabel>(dialog, "Label4").text(), "2");
    // A scan disables its own button, so a second click cannot add the same rows to the lists
    // again.
    EXPECT_FALSE(button(dialog, "&Scan Document").isEnabled());
    EXPECT_TRUE(button(dialog, "&Print").isEnabled());
    EXPECT_TRUE(button(dialog, "&Done").isEnabled());
    // Zero means that whatever busy state the scan entered, it also left.
    EXPECT_EQ(t.ui.busyDepth, 0);
}

TEST_F(PageStatsDialogTest, PrintsTheScanOnThePrinter)
{
    click(dialog, "&Scan Document");
    const QString printed = printTo("stats.pdf");
    EXPECT_TRUE(t.ui.messages.isEmpty());
    EXPECT_TRUE(TestHome::read(printed).startsWith("%PDF"));
}

TEST_F(PageStatsDialogTest, APrinterOutOfReachIsReported)
{
    click(dialog, "&Scan Document");
    QPrinter printer;
    printer.setPrinterName("no printer of that name");
    printer.setOutputFormat(QPrinter::NativeFormat);
    dialog.printOn(printer);
    // The failure reaches the user as exactly one message; printOn's caller gets nothing else to
    // look at here.
    EXPECT_EQ(t.ui.messageTexts(), QStringList{"Error with contacting printer"});
}

TEST_F(PageStatsDialogTest, CancellingThePrintDialogPrintsNothing)
{
    click(dialog, "&Scan Document");
    // The click does not return while the print dialog is open, so the second function closes that
    // dialog from within. Closing counts as cancelling, which is no error and brings no message.
    whileModal([&] { click(dialog, "&Print"); }, [](QWidget& printDialog) { printDialog.close(); });
    EXPECT_TRUE(t.ui.messages.isEmpty());
}

// Pages end where the paper does: many lines make many pages.
TEST(PrintPlainLines, StartsANewPageWhenOneIsFull)
{
    TestHome home;
    const auto pagesPrinted = [&home](int lines) {
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(home.path("lines.pdf"));
        EXPECT_TRUE(printPlainLines(printer, QStringList(lines, QStringLiteral("a line"))));
        // The newline in the pattern matters: without it "/Type /Pages", the node that lists the
        // pages, would be counted too.
        return TestHome::read(home.path("lines.pdf")).count("/Type /Page\n");
    };
    EXPECT_EQ(pagesPrinted(1), 1);
    // Only a lower bound, because the lines that fit depend on font and paper. With 100 lines to a
    // page, 500 lines make 5 pages; the check fails from 167 lines a page upwards, which would
    // make 3.
    EXPECT_GT(pagesPrinted(500), 3);
}

} // namespace
