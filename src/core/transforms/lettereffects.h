#pragma once

#include <QString>

namespace qhtml {

// The decorative rewrites of the selected text. Their font tags are written in upper case; the
// commands fold them to the tag case where the person's setting decides. A character here is a
// whole one: a letter outside the basic plane (two UTF-16 units) or a line end (CR LF) is never
// split between two tags.

// The most characters (CR LF counting two) Wave Letters and All Big First Letter rewrite.
constexpr int SpecialTextLimit = 100;

// The first character enlarged: "<FONT SIZE=+2>h</FONT>ello".
QString bigFirstLetter(const QString& text);
// The first letter of every word enlarged by "<FONT SIZE=+3>". Only a blank starts a new word; a
// blank at the start or after another blank is dropped.
QString allBigFirstLetters(const QString& text);
// Each character in a font of its own, the sizes going 3, 2, 1, 2, 3, 2, 1, ...
QString waveLetters(const QString& text);

} // namespace qhtml
