/*
 * Turns a stretch of HTML text into coloured runs. A Painter holds one paint byte per character,
 * Normal at first; tagPass marks tags, comments and errors, and quotePass then writes over them,
 * so the later pass wins where both paint. The Painter joins equal neighbours into runs, and
 * paintedRuns puts one normal run under the coloured ones.
 */
#include "core/colouring/colourruns.h"

#include "core/base/state/appsettings.h"

#include <algorithm>

namespace qhtml {

ColourScheme ColourScheme::from(const AppSettings& settings)
{
    return {settings.TagColour, settings.ContainerColour, settings.ErrorColour, settings.NormalTextColour,
            settings.CommentColour};
}

namespace {

// What each character is painted as, one byte per character; the colours come from the scheme.
enum Paint : unsigned char { Unpainted, Normal, Tag, Container, Error, Comment };

ColourNumber colourOf(Paint paint, const ColourScheme& scheme)
{
    switch (paint) {
    case Tag:
        return scheme.tag;
    case Container:
        return scheme.container;
    case Error:
        return scheme.error;
    case Comment:
        return scheme.comment;
    // Normal ends up here; Unpainted is left out by runs() before a colour is asked for.
    default:
        return scheme.normal;
    }
}

class Painter
{
public:
    Painter(int rangeStart, int rangeEnd) : m_start(rangeStart), m_paints(rangeEnd - rangeStart, Normal) {}

    void paint(int from, int to, Paint paint) // to is inclusive
    {
        // A tag may close beyond the range. With a range of 10 to 20 and a tag from 18 through 25,
        // the buffer grows from 10 entries to 16, and the fill covers entries 8 to 15.
        if (to - m_start >= int(m_paints.size()))
            m_paints.resize(to - m_start + 1, Unpainted);
        std::fill(m_paints.begin() + (from - m_start), m_paints.begin() + (to - m_start + 1), paint);
    }

    std::vector<ColourRun> runs(const ColourScheme& scheme) const
    {
        std::vector<ColourRun> result;
        // Each round takes one stretch of equal paint and jumps to its end: Tag, Tag, Normal from
        // position 10 gives a run of 2 at 10 and a run of 1 at 12.
        for (int i = 0; i < int(m_paints.size());) {
            const Paint paint = m_paints[i];
            int end = i + 1;
            while (end < int(m_paints.size()) && m_paints[end] == paint)
                ++end;
            if (paint != Unpainted)
                result.push_back({m_start + i, end - i, colourOf(paint, scheme)});
            i = end;
        }
        return result;
    }

private:
    int m_start;
    std::vector<Paint> m_paints;
};

// Finds the next occurrence of a character at or after a position that only ever moves forward,
// so that a whole pass reads the text once.
class ForwardFinder
{
public:
    ForwardFinder(const QString& text, QChar wanted) : m_text(text), m_wanted(wanted) {}

    int from(int position)
    {
        // An earlier find that still lies at or after position is the answer without a search, and
        // NotFound is final because nothing further on can match either. Both hold only while the
        // positions asked for never go down.
        if (m_found >= position || m_found == NotFound)
            return m_found >= position ? m_found : NotFound;
        m_found = int(m_text.indexOf(m_wanted, position));
        return m_found;
    }

private:
    static constexpr int NotFound = -1;
    // Held by reference, so the text must outlive the finder.
    const QString& m_text;
    QChar m_wanted;
    int m_found = -2; // not searched yet
};

void tagPass(const QString& text, int rangeStart, int lastOpener, Painter& painter)
{
    ForwardFinder opens(text, u'<');
    ForwardFinder closes(text, u'>');
    int at = opens.from(rangeStart);
    while (at >= 0 && at < lastOpener) {
        const int close = closes.from(at + 1);
        const int open = opens.from(at + 1);
        // A "<" with no ">" after it is not painted, and the search goes on right behind it.
        int resume = at + 1;
        // Tested before the error case, so a "<" inside a comment does not make it an error. The
        // first ">" ends the comment.
        if (at + 1 < text.size() && text.at(at + 1) == u'!') {
            if (close >= 0) {
                painter.paint(at, close, Comment);
                resume = close + 1;
            }
        } else if (close >= 0 && open >= 0 && open < close) {
            // In "<a <b>" the first "<" is at 0, the next at 3 and the ">" at 5: 0 to 2 become
            // Error, then the pass resumes at 3 and paints 3 to 5 as Tag.
            painter.paint(at, open - 1, Error);
            resume = open;
        } else if (close >= 0) {
            painter.paint(at, close, Tag);
            resume = close + 1;
        }
        at = opens.from(resume);
    }
}

void quotePass(const QString& text, int rangeStart, int lastOpener, Painter& painter)
{
    // -1 means no quote is waiting for its partner. Quotes pair up in order from rangeStart,
    // inside tags or not: in a="x" the pair at 2 and 4 paints 2 to 4, both quotes included.
    int open = -1;
    for (int i = rangeStart; i < lastOpener; ++i) {
        if (text.at(i) != u'"')
            continue;
        if (open < 0) {
            open = i;
        } else {
            painter.paint(open, i, Container);
            open = -1;
        }
    }
}

} // namespace

std::vector<ColourRun> colourRuns(const QString& text, int rangeStart, int rangeEnd, const ColourScheme& scheme)
{
    // The end is clamped first because it is the upper bound for the start; std::clamp needs its
    // low bound not above its high one.
    rangeEnd = std::clamp(rangeEnd, 0, int(text.size()));
    rangeStart = std::clamp(rangeStart, 0, rangeEnd);
    Painter painter(rangeStart, rangeEnd);
    // For an empty range this is one below rangeStart, so neither pass does anything.
    const int lastOpener = rangeEnd - 1; // the range's last character opens nothing
    tagPass(text, rangeStart, lastOpener, painter);
    quotePass(text, rangeStart, lastOpener, painter);
    return painter.runs(scheme);
}

std::vector<ColourRun> paintedRuns(const QString& text, int rangeStart, int rangeEnd, const ColourScheme& scheme)
{
    std::vector<ColourRun> runs = colourRuns(text, rangeStart, rangeEnd, scheme);
    if (runs.empty())
        return runs;
    // Measured before the erase, which may remove the first or last run. Runs of 2 at 10 and 3 at
    // 12 give a whole of 5 at 10.
    const ColourRun whole{runs.front().start, runs.back().start + runs.back().length - runs.front().start, scheme.normal};
    std::erase_if(runs, [&scheme](const ColourRun& run) { return run.colour == scheme.normal; });
    runs.insert(runs.begin(), whole);
    return runs;
}

} // namespace qhtml
