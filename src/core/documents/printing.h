#pragma once

#include "core/base/ports/printer.h"

#include <QString>
#include <QStringList>

namespace qhtml {

struct Editor;

inline const QString PrintoutHeading = QStringLiteral("`Quorbel HTML` Printout of HTML :");
inline const QString PrinterErrorMessage = QStringLiteral("Error with contacting printer");
// The rule above and below the printed text, a full printed line of underscores.
inline const QString PrintoutRule = QString(PrintColumns, u'_');

// The lines of one printout: the heading, the window's caption with the date and time, a rule, a
// blank line, the content (its last line followed by a form feed) and the rule again.
QStringList printoutLines(const QString& caption, const QString& date, const QString& time, const QString& content);

// "&Print" (Ctrl+P): prints the active document, or its selection when the person chose that,
// each copy as a job of its own; the first copy the printer fails stops the rest.
void PrintDocument(Editor& editor);
// "Print Se&tup".
void PrintSetup(Editor& editor);

} // namespace qhtml
