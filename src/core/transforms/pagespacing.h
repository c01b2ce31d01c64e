#pragma once

#include "core/base/text/markup.h"

#include <QString>

#include <utility>
#include <vector>

namespace qhtml {

// Where blanks and line ends may go in or come out of a page without changing what a browser
// shows: Format All HTML and Compact Document follow it.
//
// The content of PRE and LISTING and of the raw text elements but TITLE (SCRIPT, STYLE, TEXTAREA,
// ...) is verbatim: nothing in it changes and nothing goes into it. Elsewhere a run of blanks shows as
// one blank, unless it stands beside the tag of an element that is laid out as a block (P, TD,
// LI, BR, the head's elements, ...) or beside another blank.
class PageSpacing
{
public:
    explicit PageSpacing(QStringView text);
    // The same for a text already read (readMarkup of this very text).
    PageSpacing(QStringView text, MarkupReading reading);

    const MarkupReading& reading() const { return markup; }
    // Whether the character at position is verbatim.
    bool verbatim(qsizetype position) const;
    // Whether text put in at position (before the character there) would land in verbatim content.
    bool verbatimAt(qsizetype position) const;
    // Whether taking the blanks or line ends from..to (to not included) out of the text, with
    // nothing in their place, would change what a browser shows: they stand between two
    // characters that are not blanks (the text's edges count as such: a selection goes on beyond
    // them) and beside no block tag. With from == to, whether a blank put in there would show.
    bool blankShows(qsizetype from, qsizetype to) const;

private:
    using Span = std::pair<qsizetype, qsizetype>; // verbatim content from..to, to not included

    // The last verbatim span that starts at or before position, if any.
    const Span* spanFrom(qsizetype position) const;
    // The tag that ends just before position or starts at it, if any.
    const MarkupTag* tagEndingAt(qsizetype position) const;
    const MarkupTag* tagStartingAt(qsizetype position) const;
    bool isBlockTag(const MarkupTag* tag) const;

    QStringView text;
    MarkupReading markup;
    std::vector<Span> verbatimSpans; // in text order
};

} // namespace qhtml
