/*
 * Builds a document window in which two panes, one unwrapped and one wrapped, work on the same
 * PaneWidget. The widget's signals are passed on with the window's slot number, which tells the
 * receiver which document is meant.
 */
#include "ui/documents/frmnotepad.h"

#include "ui/documents/panewidget.h"

#include <QVBoxLayout>

namespace qhtml {

frmNotePad::frmNotePad(int slot, QWidget* parent)
    : QWidget(parent),
      m_slot(slot),
      m_widget(new PaneWidget(this)),
      m_text1(std::make_unique<QtEditPane>(*m_widget, QTextOption::NoWrap)),
      m_text2(std::make_unique<QtEditPane>(*m_widget, QTextOption::WrapAtWordBoundaryOrAnywhere))
{
    setObjectName(QStringLiteral("frmNotePad"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_widget);
    // Focus given to the window goes to the text control; NotePadView::activate relies on this.
    setFocusProxy(m_widget);
    // The pane is looked up at each key, since the visible one can change.
    m_widget->keyFilter = [this](QChar typed) { return visiblePane().keyPress(typed); };
    connect(m_widget, &PaneWidget::focusGained, this, [this] { Q_EMIT paneFocused(m_slot); });
    connect(m_widget, &PaneWidget::mouseMoved, this, [this] { Q_EMIT mouseOverPane(m_slot); });
    // What the double-click opens runs after the click's own events; the pointer is the I-beam again
    // afterwards, whatever the dialogs left.
    connect(
        m_widget, &PaneWidget::doubleClicked, this,
        [this] {
            Q_EMIT paneDoubleClicked(m_slot);
            m_widget->viewport()->setCursor(Qt::IBeamCursor);
        },
        Qt::QueuedConnection);
}

frmNotePad::~frmNotePad() = default;

} // namespace qhtml
