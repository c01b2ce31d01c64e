#pragma once

#include <QtGlobal>

namespace qhtml {

// A colour as the settings file and the panes store it: red + 256 * green + 65536 * blue.
using ColourNumber = quint32;

constexpr ColourNumber colourNumber(int red, int green, int blue)
{
    return ColourNumber(red) | ColourNumber(green) << 8 | ColourNumber(blue) << 16;
}

constexpr int redOf(ColourNumber colour) { return int(colour & 0xFF); }
constexpr int greenOf(ColourNumber colour) { return int(colour >> 8 & 0xFF); }
constexpr int blueOf(ColourNumber colour) { return int(colour >> 16 & 0xFF); }

} // namespace qhtml
