#pragma once

#include <QString>

namespace qhtml {

// A character in upper or lower case when it is an ASCII letter, else as it is: tag and attribute
// names are ASCII, and a letter of another script stays as the author wrote it.
QChar foldAscii(QChar c, bool upper);

// The whole text in the tag case: upper case when upper is set, else lower case.
QString foldWhole(const QString& text, bool upper);

// Folds the tag parts of text to the tag case: the ASCII letters inside "<" ... ">" (element and
// attribute names, unquoted values), never the text between tags nor a double-quoted value. A "<"
// starts a tag and a ">" ends it wherever they stand, also inside quotes. This is the tag case
// conversion every command uses, on inserted tags and on whole documents alike.
QString foldTagCase(const QString& text, bool upper);

} // namespace qhtml
