#pragma once

#include <QStringView>

namespace qhtml {

// What two texts have in common at their start, and then at their end without overlapping it:
// the rest of each is the stretch where they differ.
struct SharedEnds
{
    qsizetype start = 0;
    qsizetype end = 0;
};

// Never splits a CR LF line end: a pair the texts share only half of is counted as differing.
SharedEnds sharedEnds(QStringView older, QStringView newer);

} // namespace qhtml
