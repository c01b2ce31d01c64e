/*
 * Opens one shared menu over the viewports given to watch(), by filtering their events; a right
 * button release ends here, and other events take their usual course.
 */
#include "ui/app/panepopup.h"

#include <QMenu>
#include <QMouseEvent>
#include <QWidget>

namespace qhtml {

PanePopup::PanePopup(QMenu& menu, QObject* parent) : QObject(parent), m_menu(menu)
{
}

void PanePopup::watch(QWidget& viewport)
{
    viewport.installEventFilter(this);
}

bool PanePopup::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) {
            // popup() takes screen coordinates and returns without waiting for a choice.
            m_menu.popup(mouse->globalPosition().toPoint());
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace qhtml
