#pragma once

#include "core/base/ports/printer.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QPrinter;

namespace qhtml {

// The desktop's printer through Qt: the print and page setup dialogs over the main window, and
// jobs drawn line by line in a fixed-pitch font.
class QtPrinter : public Printer
{
public:
    QtPrinter();
    ~QtPrinter() override;
    QtPrinter(const QtPrinter&) = delete;
    QtPrinter& operator=(const QtPrinter&) = delete;

    void setParentWindow(QWidget* parent) { m_parent = parent; }

    std::optional<PrintChoice> choosePrint(bool selectionOffered, const QString& documentName) override;
    void setUp() override;
    bool printJob(const QStringList& lines) override;

    // The printer, made when first needed: looking for the desktop's printers takes a moment.
    QPrinter& device();

private:
    std::unique_ptr<QPrinter> m_printer;
    QPointer<QWidget> m_parent;
};

} // namespace qhtml
