#include "ui/wizards/coloursample.h"

#include "ui/base/qtcolours.h"

#include <QMouseEvent>

namespace qhtml {

ColourSample::ColourSample(ColourNumber colour, QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAutoFillBackground(true);
    setColour(colour);
}

void ColourSample::setColour(ColourNumber colour)
{
    m_colour = colour;
    QPalette filled = palette();
    filled.setColor(QPalette::Window, toQColor(colour));
    setPalette(filled);
}

void ColourSample::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
    QFrame::mouseReleaseEvent(event);
}

} // namespace qhtml
