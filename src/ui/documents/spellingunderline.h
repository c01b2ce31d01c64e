#pragma once

#include <QObject>
#include <QTimer>

namespace qhtml {

class PaneWidget;
struct ProgramState;

// Underlines the misspelt words of a page's text that its pane shows, a moment after it was typed
// into, scrolled or resized, while UnderlineMisspelt is on. The marks are the control's extra
// selections, drawn over the text: the document, its colours, its changed state and its undo
// history are never touched. The word the caret ends is left alone while it is being typed.
class SpellingUnderline : public QObject
{
    Q_OBJECT

public:
    SpellingUnderline(PaneWidget& widget, ProgramState& state);

    // Marks the misspelt words the pane shows now, as the delay does at its end.
    void underline();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void schedule();

    PaneWidget& m_widget;
    ProgramState& m_state;
    QTimer m_delay;
    bool m_marked = false;
};

} // namespace qhtml
