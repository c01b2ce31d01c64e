/*
 * Shows one colour, either as the fill of a framed patch or as the colour of a text inside it.
 * Which of the two depends on m_text, and setColour serves both. A left click becomes the clicked
 * signal.
 */
#include "ui/wizards/coloursample.h"

#include "ui/base/widgets/plainlabel.h"
#include "ui/base/widgets/qtcolours.h"

#include <QHBoxLayout>

#include <QMouseEvent>

namespace qhtml {

ColourSample::ColourSample(ColourNumber colour, QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Without this the Window colour that setColour puts in the palette wouldn't be painted.
    setAutoFillBackground(true);
    setColour(colour);
}

ColourSample::ColourSample(ColourNumber colour, const QString& text, QWidget* parent)
    : QFrame(parent), m_text(new PlainLabel(text, this))
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_text);
    setColour(colour);
}

void ColourSample::setColour(ColourNumber colour)
{
    m_colour = colour;
    QWidget& painted = m_text ? static_cast<QWidget&>(*m_text) : *this;
    QPalette coloured = painted.palette();
    coloured.setColor(m_text ? QPalette::WindowText : QPalette::Window, toQColor(colour));
    painted.setPalette(coloured);
}

void ColourSample::mouseReleaseEvent(QMouseEvent* event)
{
    // The widget that took the press also gets the release, even one outside it, which must not
    // count as a click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
    QFrame::mouseReleaseEvent(event);
}

} // namespace qhtml
