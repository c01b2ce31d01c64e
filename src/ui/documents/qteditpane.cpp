#include "ui/documents/qteditpane.h"

#include "core/base/text/lineends.h"
#include "core/base/text/sharedends.h"
#include "ui/base/widgets/busywork.h"
#include "ui/base/widgets/editorfont.h"
#include "ui/base/widgets/qtcolours.h"
#include "ui/documents/panetext.h"
#include "ui/documents/panewidget.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <limits>
#include <map>

namespace qhtml {

namespace {

// A text this long is changed where it differs rather than laid in whole.
constexpr qsizetype LongText = 1 << 16;
const QString ColouringProgress = QStringLiteral("Colouring the page:");
const QString ReplacingProgress = QStringLiteral("Replacing:");
// How many runs or replacements go in between two looks at the clock.
constexpr std::size_t StepsBetweenLooks = 1024;

// Maps pane positions to control positions for a walk whose positions mostly grow (the runs of a
// colour view): it moves from block to block instead of searching for each position, and searches
// only when a position lies behind it or far ahead.
class PositionWalker
{
public:
    explicit PositionWalker(const QTextDocument& document) : m_document(document) { moveTo(document.begin(), 0); }

    int toDocument(int position, bool selectionEnd)
    {
        if (position < m_start)
            seek(position);
        // A few blocks ahead it steps; further on it searches.
        for (int steps = 0; position >= m_nextStart; ++steps) {
            if (steps == StepsBeforeSearching) {
                seek(position);
                break;
            }
            moveTo(m_block.next(), m_number + 1);
        }
        const int offset = position - m_start;
        const int textLength = m_block.length() - 1;
        const int blockPosition = m_start - m_number;
        if (offset <= textLength)
            return blockPosition + offset;
        // On the line feed of a line end: a caret stands before it, a selection takes it whole.
        return blockPosition + textLength + (selectionEnd ? 1 : 0);
    }

    // The last block that starts at or before the position.
    void seek(int position)
    {
        int low = 0;
        int high = m_document.blockCount() - 1;
        while (low < high) {
            const int middle = (low + high + 1) / 2;
            if (paneStart(m_document.findBlockByNumber(middle), middle) <= position)
                low = middle;
            else
                high = middle - 1;
        }
        moveTo(m_document.findBlockByNumber(low), low);
    }

private:
    static constexpr int StepsBeforeSearching = 8;

    // A block's text starts at its control position plus one position for each line end before it.
    static int paneStart(const QTextBlock& block, int number) { return block.position() + number; }

    void moveTo(const QTextBlock& block, int number)
    {
        m_block = block;
        m_number = number;
        m_start = paneStart(block, number);
        const QTextBlock next = block.next();
        m_nextStart = next.isValid() ? paneStart(next, number + 1) : std::numeric_limits<int>::max();
    }

    const QTextDocument& m_document;
    QTextBlock m_block;
    int m_number = 0;
    int m_start = 0;     // where the block starts in the pane
    int m_nextStart = 0; // and where the next one does
};

} // namespace

QtEditPane::QtEditPane(PaneWidget& widget, QTextOption::WrapMode wrapping) : m_widget(widget), m_wrapping(wrapping)
{
    m_textChanged = QObject::connect(&m_widget, &QPlainTextEdit::textChanged, [this] {
        if (m_visible && events())
            events()->paneTextChanged(*this);
    });
    const auto selectionChanged = [this] {
        if (m_visible && events())
            events()->paneSelectionChanged(*this);
    };
    m_selectionChanged = QObject::connect(&m_widget, &QPlainTextEdit::selectionChanged, selectionChanged);
    m_cursorMoved = QObject::connect(&m_widget, &QPlainTextEdit::cursorPositionChanged, selectionChanged);
    setVisible(true);
}

QtEditPane::~QtEditPane()
{
    // The lambdas hold this and were connected without a context object, so Qt does not drop them
    // when the pane goes. Left connected, they would call into a destroyed pane at the control's
    // next signal.
    QObject::disconnect(m_textChanged);
    QObject::disconnect(m_selectionChanged);
    QObject::disconnect(m_cursorMoved);
}

QTextDocument& QtEditPane::document() const
{
    return *m_widget.document();
}

QString QtEditPane::text() const
{
    return m_widget.paneText();
}

// A long page whose new text differs from the old in one stretch (an undo, a refused change put
// back) changes only that stretch, and then is plain as a new text is, instead of being laid in
// whole again.
void QtEditPane::setText(const QString& text)
{
    const QString& current = m_widget.paneText();
    if (current.size() < LongText) {
        setPaneText(m_widget, text);
        return;
    }
    const QString normal = withCrLf(text);
    const SharedEnds shared = sharedEnds(current, normal);
    const qsizetype changed = current.size() - shared.start - shared.end;
    // The same text again is still a change of the text, as it is for a short one; a text that
    // is mostly new is laid in whole.
    if ((changed == 0 && normal.size() == current.size()) || changed > current.size() / 2) {
        setPaneText(m_widget, normal);
        return;
    }
    QTextCursor cursor(&document());
    cursor.beginEditBlock();
    cursor.setPosition(toDocument(int(shared.start)));
    cursor.setPosition(toDocument(int(shared.start + changed), true), QTextCursor::KeepAnchor);
    insertPaneText(cursor, normal.mid(shared.start, normal.size() - shared.start - shared.end), QTextCharFormat());
    cursor.endEditBlock();
    m_widget.changeFormats([&cursor] {
        cursor.select(QTextCursor::Document);
        cursor.setCharFormat(QTextCharFormat());
    });
    m_widget.moveCursor(QTextCursor::Start);
}

int QtEditPane::length() const
{
    return int(m_widget.paneText().size());
}

// A block's text starts at its control position plus one extra position for each line end before it.
int QtEditPane::toDocument(int position, bool selectionEnd) const
{
    const QTextDocument& doc = document();
    position = std::clamp(position, 0, doc.characterCount() - 1 + doc.blockCount() - 1);
    PositionWalker walker(doc);
    walker.seek(position);
    return walker.toDocument(position, selectionEnd);
}

int QtEditPane::toPane(int documentPosition) const
{
    // The block number equals the count of line ends before the position, which is the count of
    // line feeds the control does not have. Control position 3 in "ab", CR LF, "c" is in block 1
    // and becomes 4.
    return documentPosition + document().findBlock(documentPosition).blockNumber();
}

int QtEditPane::selStart() const
{
    return toPane(m_widget.textCursor().selectionStart());
}

void QtEditPane::setSelStart(int position)
{
    QTextCursor cursor = m_widget.textCursor();
    // Moving without KeepAnchor drops the selection, so a caller sets the start first and the
    // length after it.
    cursor.setPosition(toDocument(position));
    m_widget.setTextCursor(cursor);
}

int QtEditPane::selLength() const
{
    const QTextCursor cursor = m_widget.textCursor();
    // Both ends are translated before subtracting, so a selected line end counts as two.
    return toPane(cursor.selectionEnd()) - toPane(cursor.selectionStart());
}

void QtEditPane::setSelLength(int length)
{
    QTextCursor cursor = m_widget.textCursor();
    const int start = cursor.selectionStart();
    // The length is added in pane positions and only then translated back; added to the control's
    // position it would reach one character too far for each line end inside. A negative length
    // selects nothing.
    const int end = toDocument(toPane(start) + std::max(length, 0), true);
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    m_widget.setTextCursor(cursor);
}

QString QtEditPane::selText() const
{
    const QTextCursor cursor = m_widget.textCursor();
    const int start = toPane(cursor.selectionStart());
    return m_widget.paneText().mid(start, toPane(cursor.selectionEnd()) - start);
}

// Into an empty pane (a new page, an opened file) the text goes in whole: the control then lays
// out only what is shown, and the rest when there is time.
void QtEditPane::setSelText(const QString& text)
{
    if (document().isEmpty()) {
        setText(text);
        // Moves the caret behind the new text, so that further writing carries on from there.
        m_widget.moveCursor(QTextCursor::End);
        return;
    }
    // textCursor() returns a copy. The insertion changes the document at once, but the caret
    // follows only through setTextCursor().
    QTextCursor cursor = m_widget.textCursor();
    insertPaneText(cursor, text, cursor.charFormat());
    m_widget.setTextCursor(cursor);
}

void QtEditPane::removeText(int start, int length)
{
    const int from = toDocument(start);
    QTextCursor cursor(&document());
    cursor.setPosition(from);
    // Both ends are translated before anything is removed, as removal would shift them. Removing 2
    // characters from pane position 2 of "ab", CR LF, "c" takes control positions 2 to 3, the
    // block break, and leaves "abc".
    cursor.setPosition(toDocument(start + std::max(length, 0), true), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    m_widget.setTextCursor(cursor);
}

// From the last stretch to the first, so that the positions of those still to come stay as they
// were; the control reports the whole as one change.
void QtEditPane::replaceStretches(const std::vector<TextChange>& changes)
{
    if (changes.empty())
        return;
    const QString before = m_widget.paneText();
    const TextChange& last = changes.back();
    const qsizetype fromEnd = before.size() - last.start - last.length;
    BusyWork work(ReplacingProgress);
    m_widget.changeTextTo(textWithChanges(before, changes), [&] {
        for (auto change = changes.rbegin(); change != changes.rend();
             work.step(change - changes.rbegin(), qint64(changes.size()))) {
            QTextCursor cursor(&document());
            cursor.beginEditBlock();
            do {
                cursor.setPosition(toDocument(change->start));
                cursor.setPosition(toDocument(change->start + change->length, true), QTextCursor::KeepAnchor);
                insertPaneText(cursor, change->text, cursor.charFormat());
            } while (++change != changes.rend()
                     && ((change - changes.rbegin()) % StepsBetweenLooks != 0 || !work.due()));
            cursor.endEditBlock();
        }
    });
    if (m_visible && events())
        events()->paneTextChanged(*this);
    // What follows the last stretch keeps its distance from the end.
    setSelStart(int(length() - fromEnd));
}

void QtEditPane::mergeFormat(const QTextCharFormat& format)
{
    QTextCursor cursor = m_widget.textCursor();
    // On a copied cursor without a selection a merged format would not reach what is typed next,
    // so that case goes through the control itself.
    if (cursor.hasSelection())
        cursor.mergeCharFormat(format);
    else
        m_widget.mergeCurrentCharFormat(format);
}

void QtEditPane::setSelColor(ColourNumber colour)
{
    QTextCharFormat format;
    format.setForeground(toQColor(colour));
    mergeFormat(format);
}

ColourNumber QtEditPane::colourAt(int position) const
{
    const int at = toDocument(position);
    QTextCursor cursor(&document());
    cursor.setPosition(at);
    // charFormat() normally describes the character before the cursor, so the cursor goes one past
    // the wanted one. The limit is the last position a cursor can take, behind the last character.
    cursor.setPosition(std::min(at + 1, document().characterCount() - 1), QTextCursor::KeepAnchor);
    const QTextCharFormat format = cursor.charFormat();
    // Text without a colour of its own is drawn in the palette's text colour, so that is the
    // answer for it.
    return toColourNumber(format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color()
                                                                           : m_widget.palette().text().color());
}

// The family always goes to the control's own font (the font of everything without a style of
// its own); the size and style go onto a selection, or without one into that font too, so that
// what is typed or written next has them. The control's font changes once, as each change makes
// the desktop find a font.
void QtEditPane::setEditorFont(const EditorFont& chosen)
{
    const QFont named = editorFontFamily(chosen.name);
    QFont font = m_widget.font();
    font.setFamilies(named.families());
    font.setStyleHint(named.styleHint());
    if (m_widget.textCursor().hasSelection()) {
        QTextCharFormat format;
        format.setFontPointSize(chosen.size);
        format.setFontWeight(chosen.bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(chosen.italic);
        mergeFormat(format);
    } else {
        font.setPointSize(chosen.size);
        font.setBold(chosen.bold);
        font.setItalic(chosen.italic);
    }
    // The two panes share the control: the second one asking for the same font changes nothing.
    if (font != m_widget.font())
        m_widget.setFont(font);
}

// In stretches of runs between which the windows may repaint (a long page has hundreds of
// thousands of runs).
void QtEditPane::paintRuns(const std::vector<ColourRun>& runs)
{
    BusyWork work(ColouringProgress);
    std::map<ColourNumber, QTextCharFormat> formats;
    for (std::size_t next = 0; next < runs.size(); work.step(qint64(next), qint64(runs.size()))) {
        m_widget.changeFormats([&] {
            PositionWalker starts(document());
            PositionWalker ends(document());
            QTextCursor cursor(&document());
            cursor.beginEditBlock();
            do {
                const ColourRun& run = runs[next];
                cursor.setPosition(starts.toDocument(std::clamp(run.start, 0, length()), false));
                cursor.setPosition(ends.toDocument(std::clamp(run.start + run.length, 0, length()), true),
                                   QTextCursor::KeepAnchor);
                auto [format, added] = formats.try_emplace(run.colour);
                if (added)
                    format->second.setForeground(toQColor(run.colour));
                cursor.mergeCharFormat(format->second);
            } while (++next < runs.size() && (next % StepsBetweenLooks != 0 || !work.due()));
            cursor.endEditBlock();
        });
    }
}

void QtEditPane::setVisible(bool visible)
{
    m_visible = visible;
    if (visible)
        m_widget.setLineWrapMode(m_wrapping == QTextOption::NoWrap ? QPlainTextEdit::NoWrap
                                                                   : QPlainTextEdit::WidgetWidth);
}

void QtEditPane::setFocus()
{
    m_widget.setFocus();
}

bool QtEditPane::keyPress(QChar character)
{
    // With no listener set, the character is let through.
    return !events() || events()->paneKeyPress(*this, character);
}

} // namespace qhtml
