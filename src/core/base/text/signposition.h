#pragma once

#include <QString>

namespace qhtml {

// A number as the program writes it in reports and files: a blank where a minus sign would stand
// for zero and positive numbers (" 12", "-3").
inline QString withSignPosition(qint64 number)
{
    return (number < 0 ? QString() : QStringLiteral(" ")) + QString::number(number);
}

} // namespace qhtml
