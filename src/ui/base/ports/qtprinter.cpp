#include "ui/base/ports/qtprinter.h"

#include <QFontMetricsF>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>

namespace qhtml {

namespace {

constexpr qreal LargestPointSize = 10;
constexpr qreal SmallestPointSize = 4;
constexpr qreal ShrinkStep = 0.95;
constexpr int TabStop = 8;

// Tabs as the blanks up to the next tab stop, so that a fixed-pitch line keeps its columns.
QString withoutTabs(const QString& line)
{
    if (!line.contains(u'\t'))
        return line;
    QString result;
    for (QChar c : line) {
        if (c == u'\t')
            result += QString(TabStop - result.size() % TabStop, u' ');
        else
            result += c;
    }
    return result;
}

// A fixed-pitch font in which a line of PrintColumns characters fits the page's width.
QFont fittingFont(QPrinter& printer, qreal width)
{
    QFont font(QStringLiteral("Monospace"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSizeF(LargestPointSize);
    const QString fullLine(PrintColumns, u'M');
    while (font.pointSizeF() > SmallestPointSize && QFontMetricsF(font, &printer).horizontalAdvance(fullLine) > width)
        font.setPointSizeF(font.pointSizeF() * ShrinkStep);
    return font;
}

// Writes lines down the pages of a job, starting a page when one is full.
class PageWriter
{
public:
    PageWriter(QPrinter& printer, QPainter& painter) : m_printer(printer), m_painter(painter)
    {
        const QSizeF page = printer.pageLayout().paintRectPixels(printer.resolution()).size();
        m_width = page.width();
        m_height = page.height();
        const QFont font = fittingFont(printer, m_width);
        m_painter.setFont(font);
        const QFontMetricsF metrics(font, &printer);
        m_lineHeight = metrics.lineSpacing();
        m_ascent = metrics.ascent();
        m_columns = std::max(1, int(m_width / metrics.horizontalAdvance(u'M')));
    }

    // A line longer than the page is wide goes on over the next lines.
    bool writeLine(const QString& line)
    {
        const QString text = withoutTabs(line);
        for (qsizetype from = 0; from == 0 || from < text.size(); from += m_columns) {
            if (m_y > 0 && m_y + m_lineHeight > m_height && !newPage())
                return false;
            m_painter.drawText(QPointF(0, m_y + m_ascent), text.mid(from, m_columns));
            m_y += m_lineHeight;
        }
        return true;
    }

    bool newPage()
    {
        m_y = 0;
        return m_printer.newPage();
    }

private:
    QPrinter& m_printer;
    QPainter& m_painter;
    qreal m_width = 0;
    qreal m_height = 0;
    qreal m_lineHeight = 0;
    qreal m_ascent = 0;
    int m_columns = 1;
    qreal m_y = 0;
};

} // namespace

QtPrinter::QtPrinter() = default;
QtPrinter::~QtPrinter() = default;

QPrinter& QtPrinter::device()
{
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

// Printing into a PDF file ("Print to File (PDF)") is how a desktop without a printer prints.
std::optional<PrintChoice> QtPrinter::choosePrint(bool selectionOffered, const QString& documentName)
{
    QPrinter& printer = device();
    printer.setPrintRange(QPrinter::AllPages);
    // The dialog proposes the PDF file in the user's folder under the document's name.
    printer.setDocName(documentName);
    if (printer.outputFormat() == QPrinter::PdfFormat)
        printer.setOutputFileName(QString());
    QPrintDialog dialog(&printer, m_parent);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, selectionOffered);
    // Pages are made while printing, so the program takes no page range itself; a range chosen
    // anyway is handed to the print server, which prints only those pages.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // A file holds the printout once: copies are for paper.
    const int copies = printer.outputFormat() == QPrinter::PdfFormat ? 1 : std::max(1, printer.copyCount());
    const PrintChoice choice{copies, printer.printRange() == QPrinter::Selection};
    // Every copy is a job of its own.
    printer.setCopyCount(1);
    return choice;
}

void QtPrinter::setUp()
{
    QPageSetupDialog dialog(&device(), m_parent);
    dialog.exec();
}

// A form feed ends its line and the page; what follows it goes on at the top of the next page.
bool QtPrinter::printJob(const QStringList& lines)
{
    QPrinter& printer = device();
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    PageWriter writer(printer, painter);
    for (const QString& line : lines) {
        const QStringList parts = line.split(FormFeed);
        for (qsizetype part = 0; part < parts.size(); ++part) {
            if (part > 0 && !writer.newPage())
                return false;
            const bool endsAtFormFeed = part > 0 && part == parts.size() - 1 && parts.at(part).isEmpty();
            if (!endsAtFormFeed && !writer.writeLine(parts.at(part)))
                return false;
        }
    }
    return painter.end() && printer.printerState() != QPrinter::Error;
}

} // namespace qhtml
