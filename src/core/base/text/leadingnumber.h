#pragma once

#include <QString>

namespace qhtml {

// The number a field or an answer starts with: leading blanks, a sign, digits and a decimal fraction
// ("12px" is 12, " -2.5" is -2.5). A text that starts with no number counts 0.
double leadingNumber(const QString& text);

// The nearest whole number, halves going to the even neighbour (2.5 is 2, 3.5 is 4).
int roundHalfEven(double value);

} // namespace qhtml
