#pragma once

#include "core/base/text/colournumber.h"

#include <QColor>

namespace qhtml {

// The one place where colour numbers and QColor meet.
inline QColor toQColor(ColourNumber colour)
{
    return QColor(redOf(colour), greenOf(colour), blueOf(colour));
}

inline ColourNumber toColourNumber(const QColor& colour)
{
    return colourNumber(colour.red(), colour.green(), colour.blue());
}

} // namespace qhtml
