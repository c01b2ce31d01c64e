/*
 * Resets the settings while carrying over nine fields, such as the paths and the addon entries,
 * and takes the window's place from the caller. Font sizes outside the accepted range are
 * replaced.
 */
#include "app/appsettings.h"

namespace qhtml {

void ApplyDefaultSettings(AppSettings& settings, const WindowGeometry& centred)
{
    // A field not copied below falls back to its default.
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
    defaults.WindowTop = centred.top;
    defaults.WindowLeft = centred.left;
    defaults.WindowHeight = centred.height;
    defaults.WindowWidth = centred.width;
    settings = defaults;
}

int normalisedFontSize(int points)
{
    // 6 and 100 are kept; 5 and 101 both give 10.
    return points < 6 || points > 100 ? 10 : points;
}

} // namespace qhtml
