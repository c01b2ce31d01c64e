#pragma once

#include "core/base/text/markup.h"

#include <QString>

namespace qhtml {

// A character in upper or lower case when it is an ASCII letter, else as it is: tag and attribute
// names are ASCII, and a letter of another script stays as the author wrote it.
QChar foldAscii(QChar c, bool upper);

// Whether text begins with an upper-case ASCII name, its a to z taken as A to Z.
bool startsWithUpperCase(QStringView text, QLatin1StringView name);

// The whole text in the tag case: upper case when upper is set, else lower case.
QString foldWhole(const QString& text, bool upper);

// Folds the names of text's tags to the tag case: element names and attribute names, and nothing
// else. Attribute values, quoted or not, the content of SCRIPT, STYLE and the other raw text
// elements, comments, declarations and the text between tags stay as written, and a "<" starts a
// tag only where HTML says one starts (readMarkup). This is the tag case conversion every command
// uses, on inserted tags and on whole documents alike.
QString foldTagCase(const QString& text, bool upper);
// The same for a text already read (readMarkup of this very text). Folding keeps every position,
// and the folded text reads as the text did.
QString foldTagCase(const QString& text, const MarkupReading& reading, bool upper);

} // namespace qhtml
