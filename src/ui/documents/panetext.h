#pragma once

#include <QString>

class QTextCharFormat;
class QTextCursor;
class QTextDocument;
class QPlainTextEdit;

namespace qhtml {

// The pane's text in the text control. A CR LF line end is one of the control's block breaks.
// The characters the control itself takes for block and frame breaks (U+2029, U+FDD0, U+FDD1)
// stand in it as an object replacement character whose format remembers them, so a document gives
// back every character it was opened with.

// Replaces the control's whole text, in its default format.
void setPaneText(QPlainTextEdit& control, const QString& text);

// Puts text in place of the cursor's selection, in the given format, as one change.
void insertPaneText(QTextCursor& cursor, const QString& text, const QTextCharFormat& format);

// The text between two control positions, with CR LF line ends and the remembered characters.
QString paneTextBetween(const QTextDocument& document, int from, int to);

} // namespace qhtml
