/*
 * Joins a document's lasting record to the view on screen, which the record owns until close().
 * The pane functions reach through that view, so they may be called only while isOpen() is true;
 * the caption and menu states can still be set afterwards.
 */
#include "core/base/state/documentwindow.h"

#include "core/base/ports/editpane.h"

namespace qhtml {

DocumentWindow::DocumentWindow(int slot, std::unique_ptr<DocumentView> view)
    : m_slot(slot), m_view(std::move(view))
{
}

DocumentWindow::~DocumentWindow() = default;

void DocumentWindow::setCaption(const QString& caption)
{
    m_caption = caption;
    if (m_view)
        m_view->setCaption(caption);
    Q_EMIT captionChanged(caption);
}

EditPane& DocumentWindow::visiblePane()
{
    // text2 is the answer whenever Text1 is hidden, even if neither pane is visible.
    return Text1().isVisible() ? Text1() : text2();
}

EditPane& DocumentWindow::otherPane(const EditPane& pane)
{
    // Panes are compared by address, not by content.
    return &pane == &Text1() ? text2() : Text1();
}

void DocumentWindow::close()
{
    // A second close does nothing.
    if (!m_view)
        return;
    // The panes lose their event receiver before the view is destroyed, so the receiver hears
    // nothing from them while they go.
    m_view->Text1().setEvents(nullptr);
    m_view->text2().setEvents(nullptr);
    m_view.reset();
    // The slot stays for the rest of the run; what it remembered of the text goes.
    m_undo.clear();
    m_redo = PaneSnapshot();
}

void DocumentWindow::setUndoItemEnabled(bool enabled)
{
    if (m_undoItemEnabled == enabled)
        return;
    m_undoItemEnabled = enabled;
    Q_EMIT menuStateChanged();
}

void DocumentWindow::setRedoItemEnabled(bool enabled)
{
    if (m_redoItemEnabled == enabled)
        return;
    m_redoItemEnabled = enabled;
    Q_EMIT menuStateChanged();
}

} // namespace qhtml
