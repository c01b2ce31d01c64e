#pragma once

#include <QWidget>

namespace qhtml {

// Settings keep window positions and sizes in twips: 1440 to the inch of the screen's logical dpi.
constexpr int TwipsPerInch = 1440;

inline int toTwips(const QWidget& widget, int pixels)
{
    return pixels * TwipsPerInch / widget.logicalDpiY();
}

inline int fromTwips(const QWidget& widget, int twips)
{
    return twips * widget.logicalDpiY() / TwipsPerInch;
}

} // namespace qhtml
