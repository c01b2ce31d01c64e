#pragma once

#include "core/base/text/colournumber.h"

#include <QString>

namespace qhtml {

struct ColourComponentValues
{
    int red = 0;
    int green = 0;
    int blue = 0;

    bool operator==(const ColourComponentValues&) const = default;
};

// The value of two hexadecimal digits; only upper-case letters count, anything else counts 0.
int HexPairValue(const QString& pair);

// The red, green and blue parts (0 to 255) of a colour number.
ColourComponentValues ColourComponents(ColourNumber colour);

// The HTML colour code: "#" and two upper-case hexadecimal digits each for red, green and blue.
QString ColourCode(int red, int green, int blue);
inline QString ColourCode(ColourNumber colour)
{
    return ColourCode(redOf(colour), greenOf(colour), blueOf(colour));
}

} // namespace qhtml
