/*
 * Keeps a text and its colours in memory and reports changes to an event handler as an edit pane
 * does. The text and the colour list must always have the same length, so each edit changes both
 * at the same places. Typing, replacing the selection and removing text all end in
 * replaceSelection, while setText and replaceStretches rebuild the two themselves. Handlers are
 * called last, when text, colours and selection agree again, because they may read the pane.
 */
#include "core/documents/memorypane.h"

#include "core/base/text/lineends.h"

#include <algorithm>

namespace qhtml {

void MemoryPane::setText(const QString& text)
{
    m_text = withCrLf(text);
    // The size is taken after the line ends were converted, as that can lengthen the text.
    m_colours.assign(m_text.size(), 0);
    m_selStart = 0;
    m_selLength = 0;
    m_typingColour.reset();
    notifyTextChanged();
    notifySelectionChanged();
}

void MemoryPane::setSelStart(int position)
{
    // A position outside the text is moved to its nearest end, and one inside a line end goes back
    // to before it.
    m_selStart = snapDown(m_text, std::clamp(position, 0, length()));
    m_selLength = 0;
    m_typingColour.reset();
    notifySelectionChanged();
}

void MemoryPane::setSelLength(int length)
{
    // A negative length counts as 0. An end that falls inside a line end moves on past it, so the
    // pair is never split.
    const int end = snapUp(m_text, std::clamp(m_selStart + std::max(length, 0), m_selStart, this->length()));
    m_selLength = end - m_selStart;
    m_typingColour.reset();
    notifySelectionChanged();
}

void MemoryPane::setSelText(const QString& text)
{
    replaceSelection(withCrLf(text), insertionColour());
}

void MemoryPane::removeText(int start, int length)
{
    const int from = snapDown(m_text, std::clamp(start, 0, this->length()));
    // In "a\r\nb", removing one character at 1 would end at 2, between the two halves of the line
    // end, so the end moves to 3.
    const int to = snapUp(m_text, std::clamp(start + std::max(length, 0), from, this->length()));
    m_selStart = from;
    m_selLength = to - from;
    replaceSelection(QString(), 0);
}

void MemoryPane::replaceStretches(const std::vector<TextChange>& changes)
{
    if (changes.empty())
        return;
    // Each text put in takes the colour of the character before it.
    std::vector<ColourNumber> colours;
    // copied is the offset in the old text up to which colours have been taken over. The changes
    // must therefore be in rising order, must not overlap, and must give their positions in the
    // old text.
    int copied = 0;
    for (const TextChange& change : changes) {
        colours.insert(colours.end(), m_colours.begin() + copied, m_colours.begin() + change.start);
        const ColourNumber colour = change.start > 0 ? m_colours[change.start - 1] : colourAt(0);
        colours.insert(colours.end(), withCrLf(change.text).size(), colour);
        copied = change.start + change.length;
    }
    // The caret lands after the last text put in. For "abcd" with "bc" changed to "X", one kept
    // colour and one new one make 2, in front of the "d".
    m_selStart = int(colours.size());
    colours.insert(colours.end(), m_colours.begin() + copied, m_colours.end());
    m_text = textWithChanges(m_text, changes);
    m_colours = std::move(colours);
    m_selLength = 0;
    m_typingColour.reset();
    notifyTextChanged();
    notifySelectionChanged();
}

void MemoryPane::setSelColor(ColourNumber colour)
{
    // With nothing selected only the next typing is affected, so no change is reported.
    if (m_selLength == 0) {
        m_typingColour = colour;
        return;
    }
    std::fill_n(m_colours.begin() + m_selStart, m_selLength, colour);
    // A new colour is reported as a text change although the characters are the same, so a handler
    // has to tell painting from editing by itself.
    notifyTextChanged();
}

void MemoryPane::paintRuns(const std::vector<ColourRun>& runs)
{
    for (const ColourRun& run : runs) {
        // Runs that reach beyond the text are cut to it. The selection and the typing colour stay
        // untouched.
        const int from = std::clamp(run.start, 0, length());
        const int to = std::clamp(run.start + run.length, from, length());
        std::fill(m_colours.begin() + from, m_colours.begin() + to, run.colour);
    }
    // All runs together cause a single report.
    if (!runs.empty())
        notifyTextChanged();
}

ColourNumber MemoryPane::colourAt(int position) const
{
    return position >= 0 && position < length() ? m_colours[position] : 0;
}

void MemoryPane::type(QChar character)
{
    // The handler may refuse the key, and then nothing is typed. It runs before the selection is
    // read, so a change it makes to the selection counts.
    if (events() && !events()->paneKeyPress(*this, character))
        return;
    if (character == u'\b') {
        if (m_selLength == 0 && m_selStart > 0) {
            // In "ab\r\n" with the caret at 4, the two characters before it are a line end, so
            // from is 2 and both go at once.
            const int from = m_selStart >= 2 && m_text.mid(m_selStart - 2, 2) == LineEnd ? m_selStart - 2
                                                                                         : m_selStart - 1;
            m_selLength = m_selStart - from;
            m_selStart = from;
        }
        replaceSelection(QString(), 0);
        return;
    }
    replaceSelection(character == u'\r' ? LineEnd : QString(character), insertionColour());
}

void MemoryPane::typeText(const QString& text)
{
    for (QChar character : text)
        type(character);
}

void MemoryPane::replaceSelection(const QString& text, ColourNumber colour)
{
    m_text.replace(m_selStart, m_selLength, text);
    // The colours go and come at the same offset as the text, so this has to happen before
    // m_selStart moves on.
    m_colours.erase(m_colours.begin() + m_selStart, m_colours.begin() + m_selStart + m_selLength);
    m_colours.insert(m_colours.begin() + m_selStart, text.size(), colour);
    m_selStart += int(text.size());
    m_selLength = 0;
    m_typingColour.reset();
    notifyTextChanged();
    notifySelectionChanged();
}

// New text takes the style set for typing, else the colour of the character before it.
ColourNumber MemoryPane::insertionColour() const
{
    if (m_typingColour)
        return *m_typingColour;
    // When a selection is replaced, its last character gives the colour. At the very start it is
    // the first character's colour, or 0 in an empty pane.
    const int end = m_selStart + m_selLength;
    return end > 0 ? m_colours[end - 1] : colourAt(0);
}

// A hidden pane reports nothing, as the pane on screen does.
void MemoryPane::notifyTextChanged()
{
    if (m_visible && events())
        events()->paneTextChanged(*this);
}

void MemoryPane::notifySelectionChanged()
{
    if (m_visible && events())
        events()->paneSelectionChanged(*this);
}

} // namespace qhtml
