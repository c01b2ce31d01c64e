/*
 * Marks misspelt words in the visible part of the pane with a red underline. Edits, caret moves,
 * scrolling, resizing and spelling changes all restart one single-shot timer, and the words are
 * checked only when it runs out. The marks are extra selections laid over the control, so neither
 * the text nor its formats change and drawing them does not set off another round.
 */
#include "ui/documents/spellingunderline.h"

#include "core/base/program/programstate.h"
#include "core/base/spelling/pagewords.h"
#include "ui/documents/panewidget.h"

#include <QEvent>
#include <QScrollBar>
#include <QTextBlock>

namespace qhtml {

namespace {

// How long the pane must rest before its words are looked at again.
constexpr int UnderlineDelayMs = 300;

QTextCharFormat misspeltUnderline()
{
    QTextCharFormat format;
    format.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    format.setUnderlineColor(Qt::red);
    return format;
}

} // namespace

SpellingUnderline::SpellingUnderline(PaneWidget& widget, ProgramState& state)
    : QObject(&widget), m_widget(widget), m_state(state)
{
    m_delay.setSingleShot(true);
    m_delay.setInterval(UnderlineDelayMs);
    connect(&m_delay, &QTimer::timeout, this, &SpellingUnderline::underline);
    connect(widget.document(), &QTextDocument::contentsChanged, this, &SpellingUnderline::schedule);
    connect(&widget, &QPlainTextEdit::cursorPositionChanged, this, &SpellingUnderline::schedule);
    connect(widget.verticalScrollBar(), &QScrollBar::valueChanged, this, &SpellingUnderline::schedule);
    connect(widget.horizontalScrollBar(), &QScrollBar::valueChanged, this, &SpellingUnderline::schedule);
    connect(&state.spelling, &Spelling::changed, this, &SpellingUnderline::schedule);
    widget.viewport()->installEventFilter(this);
}

bool SpellingUnderline::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        schedule();
    // The event is only watched: the base class returns false, so the viewport still gets its
    // resize.
    return QObject::eventFilter(watched, event);
}

void SpellingUnderline::schedule()
{
    // With the setting switched off, marks still on screen need one more round to be cleared;
    // m_marked lets that round through.
    if (m_state.settings.UnderlineMisspelt || m_marked)
        m_delay.start();
}

void SpellingUnderline::underline()
{
    QList<QTextEdit::ExtraSelection> marks;
    if (m_state.settings.UnderlineMisspelt) {
        QTextDocument& document = *m_widget.document();
        // The raw text has one character for each document position, so word offsets in it serve
        // directly as cursor positions.
        const QString text = document.toRawText();
        const PageSpeller page = m_state.spelling.spellerFor(text, m_state.paths.ProgramFolder);
        if (page.speller) {
            // Only the blocks from the top to the bottom of the viewport are visited, which is why
            // scrolling and resizing schedule a new round.
            const QTextBlock first = m_widget.cursorForPosition(QPoint(0, 0)).block();
            const QTextBlock last = m_widget.cursorForPosition(m_widget.viewport()->rect().bottomRight()).block();
            const int caret = m_widget.textCursor().position();
            const QTextCharFormat format = misspeltUnderline();
            visitPageWords(text, first.position(), last.position() + last.length(), [&](PageWord&& word) {
                // A word that ends at the caret may still be being typed. One from 10 to 14 is
                // left alone with the caret at 14, and is checked once the caret moves to 15.
                if (word.end() == caret || m_state.spelling.accepts(*page.speller, word.word))
                    return true;
                QTextCursor cursor(&document);
                cursor.setPosition(int(word.start));
                cursor.setPosition(int(word.end()), QTextCursor::KeepAnchor);
                marks.append({cursor, format});
                return true;
            });
        }
    }
    // Nothing to show and nothing shown before leaves the control untouched. An empty list after
    // earlier marks goes on, as setting it removes them.
    if (marks.isEmpty() && !m_marked)
        return;
    m_widget.setExtraSelections(marks);
    m_marked = !marks.isEmpty();
}

} // namespace qhtml
