#pragma once

#include "core/base/ports/editorfont.h"
#include "core/base/text/colournumber.h"

#include <QString>

#include <vector>

namespace qhtml {

class EditPane;

// A stretch of a pane's characters and the colour they are painted in.
struct ColourRun
{
    int start = 0;
    int length = 0;
    ColourNumber colour = 0;

    bool operator==(const ColourRun&) const = default;
};

// A stretch of a pane's text and the text that takes its place.
struct TextChange
{
    int start = 0;
    int length = 0;
    QString text;
};

// The text with each change's text in place of its stretch (positions of the text, in order and
// apart; the texts put in with CR LF line ends).
QString textWithChanges(const QString& text, const std::vector<TextChange>& changes);

// What a pane reports to the document window it belongs to.
class PaneEvents
{
public:
    virtual ~PaneEvents() = default;
    virtual void paneTextChanged(EditPane& pane) = 0;
    virtual void paneSelectionChanged(EditPane& pane) = 0;
    // A typed character is about to go in; returning false swallows it.
    virtual bool paneKeyPress(EditPane& pane, QChar character) = 0;
};

// One edit pane of a document window, as every command sees it.
//
// The text has carriage return + line feed between lines and positions count that pair as two.
// A line end is never split: a caret between its two characters stands before it, and a selection
// that would end between them takes the whole line end. Lone carriage returns or line feeds written
// into a pane become full line ends.
class EditPane
{
public:
    virtual ~EditPane() = default;

    virtual QString text() const = 0;
    virtual void setText(const QString& text) = 0;
    virtual int length() const = 0;

    virtual int selStart() const = 0;
    // Empties the selection; a position past the end puts the caret at the end.
    virtual void setSelStart(int position) = 0;
    virtual int selLength() const = 0;
    // Selects from selStart(); a length past the end is cut there.
    virtual void setSelLength(int length) = 0;
    virtual QString selText() const = 0;
    // Replaces the selection (or inserts at the caret) and leaves the caret after the new text.
    virtual void setSelText(const QString& text) = 0;
    // Removes a stretch of the text without selecting it (a window empties a selection of just one
    // line end), a line end whole, and leaves the caret where the stretch began.
    virtual void removeText(int start, int length) = 0;
    // Puts each change's text in place of its stretch, as one change of the text: the stretches
    // are positions of the text before, in order and apart. The caret goes after the last text put
    // in; the characters outside the stretches keep their colours.
    virtual void replaceStretches(const std::vector<TextChange>& changes) = 0;

    // Colours the selection, or with nothing selected, what is typed or written next.
    virtual void setSelColor(ColourNumber colour) = 0;
    virtual ColourNumber colourAt(int position) const = 0;
    // The editor font in one step: its family for the whole pane (a name the desktop has no font
    // for gives its fixed-width font), its size and style on the selection or, with nothing
    // selected, as the style of what is typed or written next.
    virtual void setEditorFont(const EditorFont& font) = 0;
    // Paints the runs in order, leaving the text, the selection and the changed state alone.
    virtual void paintRuns(const std::vector<ColourRun>& runs) = 0;

    virtual bool isVisible() const = 0;
    virtual void setVisible(bool visible) = 0;
    virtual void setFocus() = 0;

    void setEvents(PaneEvents* events) { m_events = events; }

protected:
    PaneEvents* events() const { return m_events; }

private:
    PaneEvents* m_events = nullptr;
};

} // namespace qhtml
