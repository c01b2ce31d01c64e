#pragma once

#include "core/base/text/colournumber.h"

#include <QSize>
#include <QString>

#include <functional>
#include <vector>

namespace qhtml {

// The colour of a link, unless the page names its own.
constexpr ColourNumber DefaultLinkColour = colourNumber(0, 0, 255);

// The quick view's page colours, read from the BODY tag's attributes.
struct QuickViewColours
{
    ColourNumber background = colourNumber(0xC0, 0xC0, 0xC0);
    ColourNumber text = colourNumber(0, 0, 0);
    ColourNumber link = DefaultLinkColour;

    bool operator==(const QuickViewColours&) const = default;
};

enum class RunKind { Normal, Link, Image };
enum class RunAlignment { Left, Centre, Right };

// One label of the quick view's page: a run of text between two tags, placed by the layout.
struct PlacedRun
{
    int label = 0; // the label's number, 0 to LastQuickViewLabel
    QString text;  // blanks trimmed at both ends; line ends kept
    RunKind kind = RunKind::Normal;
    ColourNumber colour = 0;
    int pointSize = 10;
    bool bold = false;
    bool italic = false;
    RunAlignment alignment = RunAlignment::Left;
    int left = 0; // twips from the page's left edge
    int top = 0;  // twips from the page's top edge

    bool operator==(const PlacedRun&) const = default;
};

// The highest label number; once every label is used, the last one shows each further run.
constexpr int LastQuickViewLabel = 100;

// What the quick view shows: the page title for the strip, the colours, and the labels in number
// order (each label as the last run placed on it left it).
struct QuickViewPage
{
    QString title;
    QuickViewColours colours;
    std::vector<PlacedRun> labels;
};

// The size in twips of a label showing a text in the given font: labels size themselves to their
// text, so the layout asks the window that draws them.
using MeasureRun = std::function<QSize(const QString& text, int pointSize, bool bold, bool italic)>;

// The background, text and link colours given as BGCOLOR="#...", TEXT="#..." and LINK="#..." up to
// the end of the BODY tag; a colour not given keeps its default.
QuickViewColours findPageColours(const QString& text);

// Lays the page out on a panel of the given size in twips: one label per run of text, one line after
// another, with no flow within a line. Layout stops at the first line break below the panel's bottom.
QuickViewPage layOutQuickView(const QString& text, QSize panel, const MeasureRun& measure);

} // namespace qhtml
