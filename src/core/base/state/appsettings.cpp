/*
 * Resets preferences to their defaults and brings window geometry and font size into range. The
 * reset passes its centred geometry through storeWindowGeometry, so defaults obey the same 16-bit
 * limits as a stored window.
 */
#include "core/base/state/appsettings.h"

#include <algorithm>
#include <limits>

namespace qhtml {

void ApplyDefaultSettings(AppSettings& settings, const WindowGeometry& centred)
{
    // Starts from the member initialisers and copies the kept members back; a new kept member
    // needs its line here, or a reset loses its value.
    AppSettings defaults;
    defaults.BrowserPath = settings.BrowserPath;
    defaults.HtmlFolder = settings.HtmlFolder;
    defaults.HomeWizardsFolder = settings.HomeWizardsFolder;
    defaults.UseParagraphAlign = settings.UseParagraphAlign;
    defaults.PicturesFolder = settings.PicturesFolder;
    defaults.AddonName = settings.AddonName;
    defaults.AddonPath = settings.AddonPath;
    defaults.SpareValueA = settings.SpareValueA;
    defaults.SpareValueB = settings.SpareValueB;
    storeWindowGeometry(defaults, centred);
    settings = defaults;
}

void storeWindowGeometry(AppSettings& settings, const WindowGeometry& geometry)
{
    // For example, 40000 twips becomes 32767 and -40000 becomes -32768.
    const auto toInt16 = [](int twips) {
        return std::clamp(twips, int(std::numeric_limits<qint16>::min()), int(std::numeric_limits<qint16>::max()));
    };
    settings.WindowTop = toInt16(geometry.top);
    settings.WindowLeft = toInt16(geometry.left);
    settings.WindowHeight = toInt16(geometry.height);
    settings.WindowWidth = toInt16(geometry.width);
}

WindowGeometry storedWindowGeometry(const AppSettings& settings)
{
    return {settings.WindowTop, settings.WindowLeft, settings.WindowHeight, settings.WindowWidth};
}

int normalisedFontSize(int points)
{
    // Both ends are valid: 6 and 100 stay, while 5 and 101 become 10.
    return points < 6 || points > 100 ? 10 : points;
}

} // namespace qhtml
