#pragma once

#include <QString>

namespace qhtml {

struct Editor;

// The whole text in the tag case: upper case when upper is set, else lower case.
QString foldWhole(const QString& text, bool upper);

// Folds the tag parts of text to the tag case: element and attribute names inside "<" ... ">",
// never the text between tags nor a double-quoted value.
QString foldTagCase(const QString& text, bool upper);

// Takes a snapshot, folds the tag parts of TagPair to the tag case and remembers it as the last
// tag pair.
void ApplyTagCase(Editor& editor);

} // namespace qhtml
