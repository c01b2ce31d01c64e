#include "ui/documents/panewidget.h"

#include "ui/documents/panetext.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QSignalBlocker>
#include <QTextBlock>

#include <algorithm>

namespace qhtml {

namespace {

constexpr QChar DeleteCharacter = QChar(0x7F);

// The character a key press types, or a null character for keys that type nothing.
QChar typedCharacter(const QKeyEvent& event)
{
    if (event.key() == Qt::Key_Delete)
        return DeleteCharacter;
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
        return u'\r';
    const QString text = event.text();
    return text.isEmpty() ? QChar() : text.front();
}

// The text that pasted or dropped data brings; empty for none. A clipboard nobody owns gives data
// without any format, which Qt's own insertion does not survive.
QString textOf(const QMimeData* source)
{
    return source && source->hasText() ? source->text() : QString();
}

} // namespace

PaneWidget::PaneWidget(QWidget* parent) : QPlainTextEdit(parent)
{
    connect(document(), &QTextDocument::contentsChange, this, &PaneWidget::followChange);
    setUndoRedoEnabled(false);
    setTabChangesFocus(false);
    setFrameShape(QFrame::NoFrame);
    // Always there, so the text's width never changes as a page grows past one screen.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    viewport()->setMouseTracking(true);
}

bool PaneWidget::event(QEvent* event)
{
    // Undo and redo belong to the program's own commands, not to the control; so do the Edit
    // menu's keys for cut, copy and select all.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) || key->matches(QKeySequence::Cut)
            || key->matches(QKeySequence::Copy) || key->matches(QKeySequence::SelectAll)) {
            event->ignore();
            return false;
        }
    }
    return QPlainTextEdit::event(event);
}

void PaneWidget::keyPressEvent(QKeyEvent* event)
{
    const QChar typed = typedCharacter(*event);
    if (!typed.isNull() && keyFilter && !keyFilter(typed)) {
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Insert && event->modifiers() == Qt::NoModifier) {
        setOverwriteMode(!overwriteMode());
        event->accept();
        return;
    }
    // A line end is always a new line, never the soft line break of Shift+Return.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() != Qt::NoModifier) {
        QKeyEvent plain(event->type(), event->key(), Qt::NoModifier, event->text());
        QPlainTextEdit::keyPressEvent(&plain);
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void PaneWidget::focusInEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusInEvent(event);
    Q_EMIT focusGained();
}

void PaneWidget::mouseMoveEvent(QMouseEvent* event)
{
    QPlainTextEdit::mouseMoveEvent(event);
    Q_EMIT mouseMoved();
}

void PaneWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    QPlainTextEdit::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        Q_EMIT doubleClicked();
}

void PaneWidget::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept();
}

void PaneWidget::changeFormats(const std::function<void()>& change)
{
    m_formatting = true;
    change();
    m_formatting = false;
}

void PaneWidget::changeTextTo(const QString& text, const std::function<void()>& change)
{
    const QSignalBlocker quiet(this);
    m_text = text;
    changeFormats(change);
}

// The control reports a change as control positions: the text before it is as it was, and the
// pane text's length after it is what the control holds now, so the stretch it replaced follows.
void PaneWidget::followChange(int position, int, int added)
{
    if (m_formatting)
        return;
    const QTextDocument& doc = *document();
    const int end = std::min(position + added, doc.characterCount() - 1);
    const QString inserted = paneTextBetween(doc, position, end);
    const qsizetype start = position + doc.findBlock(position).blockNumber();
    const qsizetype length = doc.characterCount() - 1 + doc.blockCount() - 1;
    m_text.replace(start, m_text.size() + inserted.size() - length, inserted);
}

bool PaneWidget::canInsertFromMimeData(const QMimeData* source) const
{
    return !textOf(source).isEmpty();
}

void PaneWidget::insertFromMimeData(const QMimeData* source)
{
    const QString text = textOf(source);
    if (text.isEmpty())
        return;
    QTextCursor cursor = textCursor();
    insertPaneText(cursor, text, cursor.charFormat());
    setTextCursor(cursor);
    ensureCursorVisible();
}

} // namespace qhtml
