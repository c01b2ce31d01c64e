#pragma once

#include "core/analysis/textstretches.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace qhtml {

inline const QString PageStatsCaption = QStringLiteral("Page Stats");
// The tabs of the statistics dialog, in order; it opens on the last.
inline const QStringList PageStatsTabs = {QStringLiteral("General Information"), QStringLiteral("Graphics Used"),
                                          QStringLiteral("Links Used"), QStringLiteral("Tags Used")};
inline const QString PrinterErrorMessage = QStringLiteral("Error with contacting printer");

// What one scan of a page found.
struct PageStatistics
{
    QString report;       // the sizes and counts, 29 lines each ended by CR LF
    TextStretches tags;   // every tag, in upper case
    TextStretches links;  // the link targets, as written, without empty quoted ones
    TextStretches images; // the quoted image sources, as written, quotes included
};

// Scans a page once: sizes, tag counts, the presence of the main elements, the tags, link targets
// and image sources. The caption is the document window's: its file name and folder head the
// report. Counts go on past any size.
PageStatistics pageStatistics(const QString& text, const QString& caption);

// The lines of the statistics printout of a scan: a heading with the caption and the time printed,
// the report, then the image sources and the link targets when there are any.
QStringList pageStatsPrintout(const PageStatistics& statistics, const QString& caption, const QDateTime& printed);

} // namespace qhtml
