#pragma once

#include "core/base/ports/editpane.h"
#include "core/base/text/colournumber.h"

#include <QString>

#include <vector>

namespace qhtml {

struct AppSettings;

// The five colours of the colour view.
struct ColourScheme
{
    ColourNumber tag = 0;
    ColourNumber container = 0;
    ColourNumber error = 0;
    ColourNumber normal = 0;
    ColourNumber comment = 0;

    static ColourScheme from(const AppSettings& settings);
};

// The colours of the markup in text[rangeStart, rangeEnd), as runs in position order, neighbours of
// one colour joined. The range is painted normal first; then each "<" is a tag, a comment ("<!")
// or an error (another "<" comes before its ">"), and then each pair of double quotes is a quoted
// value. The range's last character never opens a tag or a quoted value; a tag that opens in the
// range is painted through its ">" even beyond the range.
std::vector<ColourRun> colourRuns(const QString& text, int rangeStart, int rangeEnd, const ColourScheme& scheme);

// The same colours as runs to paint in order: the whole range normal first, then only the runs of
// another colour, so that a long page is painted with half as many runs.
std::vector<ColourRun> paintedRuns(const QString& text, int rangeStart, int rangeEnd, const ColourScheme& scheme);

} // namespace qhtml
