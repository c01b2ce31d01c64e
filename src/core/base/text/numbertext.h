#pragma once

#include <QString>

namespace qhtml {

// A number as messages and reports write it: a blank in the sign's place for zero and positive
// values (" 12"), the minus sign otherwise ("-3").
inline QString signedNumberText(int number)
{
    return number < 0 ? QString::number(number) : QLatin1Char(' ') + QString::number(number);
}

} // namespace qhtml
