#pragma once

#include <QStringList>

#include <optional>

namespace qhtml {

// A form feed in a printed line starts a new page.
inline const QChar FormFeed = QChar(12);
// How many characters a printed line is made for: the printer's font is small enough to fit them.
constexpr int PrintColumns = 93;

// What the person chose in the print dialog.
struct PrintChoice
{
    int copies = 1;
    bool selectionOnly = false;

    bool operator==(const PrintChoice&) const = default;
};

// The printer the program prints on: the print and printer setup dialogs, and jobs of text lines.
// One printer serves the whole run, so what the setup dialog chose holds for every later job.
class Printer
{
public:
    virtual ~Printer() = default;

    // The print dialog, offering the selection when there is one, and printing into a PDF file,
    // which it proposes to name after the document. Nothing when cancelled.
    virtual std::optional<PrintChoice> choosePrint(bool selectionOffered, const QString& documentName) = 0;
    // The printer setup dialog; however it ends, nothing follows from it.
    virtual void setUp() = 0;
    // One job of one copy: the lines in a fixed-pitch font; a line wider than the page goes on
    // over the next lines. False when the printer failed.
    virtual bool printJob(const QStringList& lines) = 0;
};

} // namespace qhtml
