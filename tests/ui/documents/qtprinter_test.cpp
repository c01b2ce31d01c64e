// Printing through QPrinter into PDF files, read back with pdftotext (poppler-utils).
#include "core/documents/printing.h"
#include "dialogdriver.h"
#include "testeditor.h"
#include "ui/base/ports/qtprinter.h"

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

// The printer's text is trimmed before it is compared, so the count of 93 underscores matters and
// the margin around them does not.
const QString Rule = QString(93, u'_');
// Ten digits repeated 15 times give 150 characters, more than one printed line takes, so this line
// has to wrap.
const QString LongLine = QStringLiteral("0123456789").repeated(15);

// The printer with its dialog answered: each job goes into a PDF file of its own.
class PdfPrinter : public QtPrinter
{
public:
    explicit PdfPrinter(QString folder) : m_folder(std::move(folder)) {}

    std::optional<PrintChoice> choosePrint(bool, const QString&) override { return choice; }
    bool printJob(const QStringList& lines) override
    {
        device().setOutputFormat(QPrinter::PdfFormat);
        device().setOutputFileName(jobFile(++jobs));
        return QtPrinter::printJob(lines);
    }
    QString jobFile(int job) const { return m_folder + QStringLiteral("/job%1.pdf").arg(job); }

    // The 2 asks for two copies, which is why a full run ends with jobs at 2.
    PrintChoice choice{2, false};
    int jobs = 0;

private:
    QString m_folder;
};

// The pages of a PDF file as pdftotext reads them.
QStringList pdfPages(const QString& file)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    // The wait also returns false when the program could not be started, so a missing pdftotext
    // gives a test failure and an empty list instead of a crash.
    if (!pdftotext.waitForFinished() || pdftotext.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext (poppler-utils) could not read " << file.toStdString();
        return {};
    }
    QStringList pages = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(u'\f');
    pages.removeLast(); // after the last page's form feed
    return pages;
}

class PrintingToPdf : public ::testing::Test
{
protected:
    PrintingToPdf()
    {
        t.openWindow(QStringLiteral("<HTML>\r\n<P>Walks &amp; hills</P>\r\n") + LongLine, QStringLiteral("/home/ann/walks.htm"));
        t.ui.printerInUse = &printer;
    }

    // This must be declared before the printer, whose initializer takes its folder from t.home.
    TestEditor t;
    PdfPrinter printer{t.home.path(QString())};
};

TEST_F(PrintingToPdf, EachCopyIsAJobWithTheHeaderTheRulesAndTheTextAndTheLastRuleOnANewPage)
{
    PrintDocument(t.editor);
    ASSERT_EQ(printer.jobs, 2);
    for (int job = 1; job <= 2; ++job) {
        const QStringList pages = pdfPages(printer.jobFile(job));
        ASSERT_EQ(pages.size(), 2);
        const QStringList lines = pages.first().split(u'\n');
        // The lines up to index 7 are read below, so a shorter page must stop the test here.
        ASSERT_GE(lines.size(), 8);
        EXPECT_EQ(lines.at(0).trimmed(), QStringLiteral("`Quorbel HTML` Printout of HTML :"));
        EXPECT_TRUE(lines.at(1).trimmed().startsWith(QStringLiteral("( /home/ann/walks.htm ) on the ")));
        EXPECT_EQ(lines.at(2).trimmed(), Rule);
        EXPECT_EQ(lines.at(4).trimmed(), QStringLiteral("<HTML>"));
        EXPECT_EQ(lines.at(5).trimmed(), QStringLiteral("<P>Walks &amp; hills</P>"));
        // A line wider than the page goes on over the next line, nothing of it lost.
        EXPECT_EQ(lines.at(6).trimmed() + lines.at(7).trimmed(), LongLine);
        // The second page holds the closing rule and nothing else.
        EXPECT_EQ(pages.last().trimmed(), Rule);
    }
    EXPECT_TRUE(t.ui.messages.isEmpty());
}

// A desktop without a printer prints into a PDF file: the print dialog offers it, proposing the
// document's name, and the file holds the printout once.
TEST(PrintDialog, OffersPrintingIntoAPdfFileNamedAfterTheDocument)
{
    TestHome home;
    QtPrinter printer;
    const QString file = home.path(QStringLiteral("walks.pdf"));
    QString proposed;
    std::optional<PrintChoice> choice;
    whileModal([&] { choice = printer.choosePrint(false, QStringLiteral("walks.htm")); },
               [&](QWidget& modal) {
                   auto* printers = modal.findChild<QComboBox*>(QStringLiteral("printers"));
                   auto* name = modal.findChild<QLineEdit*>(QStringLiteral("filename"));
                   const int pdf = printers ? printers->findText(QStringLiteral("Print to File (PDF)")) : -1;
                   if (pdf >= 0 && name) {
                       printers->setCurrentIndex(pdf);
                       proposed = name->text();
                       name->setText(file);
                       static_cast<QDialog&>(modal).accept();
                   } else {
                       static_cast<QDialog&>(modal).reject();
                   }
               });
    ASSERT_TRUE(choice) << "the print dialog offers no PDF file";
    // Qt proposes the file from the document's name on the desktop's own platform.
    EXPECT_EQ(printer.device().docName(), QStringLiteral("walks.htm"));
    if (QGuiApplication::platformName() == QStringLiteral("xcb")) {
        EXPECT_TRUE(proposed.endsWith(QStringLiteral("/walks.pdf"))) << proposed.toStdString();
    }
    EXPECT_EQ(choice->copies, 1);
    ASSERT_TRUE(printer.printJob(printoutLines(QStringLiteral("/web/walks.htm"), QStringLiteral("1/2/26"),
                                               QStringLiteral("10:00"), QStringLiteral("<P>Walks</P>"))));
    const QStringList pages = pdfPages(file);
    ASSERT_FALSE(pages.isEmpty());
    EXPECT_TRUE(pages.first().contains(QStringLiteral("<P>Walks</P>")));
}

TEST_F(PrintingToPdf, APrinterThatCannotBeReachedSaysSoOnce)
{
    // Nothing creates this folder, so the PDF file cannot be opened for writing.
    PdfPrinter unreachable(t.home.path(QStringLiteral("missing/folder")));
    t.ui.printerInUse = &unreachable;
    PrintDocument(t.editor);
    // Two copies were asked for, but the first failure ends the run. A second attempt would make
    // this 2 and repeat the message.
    EXPECT_EQ(unreachable.jobs, 1);
    EXPECT_EQ(t.ui.messageTexts(), QStringList{QStringLiteral("Error with contacting printer")});
}

} // namespace
