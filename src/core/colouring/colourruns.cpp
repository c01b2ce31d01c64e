#include "colouring/colourruns.h"

#include "app/appsettings.h"

#include <algorithm>

namespace qhtml {

ColourScheme ColourScheme::from(const AppSettings& settings)
{
    return {settings.TagColour, settings.ContainerColour, settings.ErrorColour, settings.NormalTextColour,
            settings.CommentColour};
}

namespace {

constexpr ColourNumber Unpainted = 0xFFFFFFFF;

// For every position, where the next occurrence of c at or after it stands (or -1).
std::vector<int> nextOccurrences(const QString& text, QChar c)
{
    std::vector<int> next(text.size() + 1, -1);
    for (qsizetype i = text.size() - 1; i >= 0; --i)
        next[i] = text.at(i) == c ? int(i) : next[i + 1];
    return next;
}

class Painter
{
public:
    Painter(int rangeStart, int rangeEnd, ColourNumber normal)
        : m_start(rangeStart), m_colours(rangeEnd - rangeStart, normal)
    {
    }

    void paint(int from, int to, ColourNumber colour) // to is inclusive
    {
        if (to - m_start >= int(m_colours.size()))
            m_colours.resize(to - m_start + 1, Unpainted);
        std::fill(m_colours.begin() + (from - m_start), m_colours.begin() + (to - m_start + 1), colour);
    }

    std::vector<ColourRun> runs() const
    {
        std::vector<ColourRun> result;
        for (int i = 0; i < int(m_colours.size()); ++i) {
            const ColourNumber colour = m_colours[i];
            if (colour == Unpainted)
                continue;
            if (!result.empty() && result.back().colour == colour
                && result.back().start + result.back().length == m_start + i)
                ++result.back().length;
            else
                result.push_back({m_start + i, 1, colour});
        }
        return result;
    }

private:
    int m_start;
    std::vector<ColourNumber> m_colours;
};

void tagPass(const QString& text, int rangeStart, int lastOpener, const ColourScheme& scheme, Painter& painter)
{
    const std::vector<int> nextOpen = nextOccurrences(text, u'<');
    const std::vector<int> nextClose = nextOccurrences(text, u'>');
    int at = nextOpen[rangeStart];
    while (at >= 0 && at < lastOpener) {
        const int close = nextClose[at + 1];
        const int open = nextOpen[at + 1];
        int resume = at + 1;
        if (at + 1 < text.size() && text.at(at + 1) == u'!') {
            if (close >= 0) {
                painter.paint(at, close, scheme.comment);
                resume = close + 1;
            }
        } else if (close >= 0 && open >= 0 && open < close) {
            painter.paint(at, open - 1, scheme.error);
            resume = open;
        } else if (close >= 0) {
            painter.paint(at, close, scheme.tag);
            resume = close + 1;
        }
        at = resume < text.size() ? nextOpen[resume] : -1;
    }
}

void quotePass(const QString& text, int rangeStart, int lastOpener, const ColourScheme& scheme, Painter& painter)
{
    int open = -1;
    for (int i = rangeStart; i < lastOpener; ++i) {
        if (text.at(i) != u'"')
            continue;
        if (open < 0) {
            open = i;
        } else {
            painter.paint(open, i, scheme.container);
            open = -1;
        }
    }
}

} // namespace

std::vector<ColourRun> ColourRuns(const QString& text, int rangeStart, int rangeEnd, const ColourScheme& scheme)
{
    rangeEnd = std::clamp(rangeEnd, 0, int(text.size()));
    rangeStart = std::clamp(rangeStart, 0, rangeEnd);
    Painter painter(rangeStart, rangeEnd, scheme.normal);
    const int lastOpener = rangeEnd - 1; // the range's last character opens nothing
    tagPass(text, rangeStart, lastOpener, scheme, painter);
    quotePass(text, rangeStart, lastOpener, scheme, painter);
    return painter.runs();
}

} // namespace qhtml
