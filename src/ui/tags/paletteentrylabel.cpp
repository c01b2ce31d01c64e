/*
 * Makes a label act as a button by repainting it on mouse events and emitting activated() for a
 * left click that ends inside it. Ordinary entries read their colours from the settings at each
 * change of state, while a swatch keeps its own colour and only its border changes. The settings
 * are held by reference and must outlive the label.
 */
#include "ui/tags/paletteentrylabel.h"

#include "core/base/state/appsettings.h"
#include "ui/base/widgets/qtcolours.h"

#include <QMouseEvent>

namespace qhtml {

namespace {
constexpr int SwatchSide = 22;
}

PaletteEntryLabel::PaletteEntryLabel(const QString& caption, const AppSettings& settings, QWidget* parent)
    : PlainLabel(caption, parent), m_settings(settings)
{
    setAlignment(Qt::AlignCenter);
    setMargin(2);
    paintAs(m_settings.MenuBackColour, true);
}

PaletteEntryLabel::PaletteEntryLabel(ColourNumber swatch, const AppSettings& settings, QWidget* parent)
    : PlainLabel(QString(), parent), m_settings(settings), m_swatch(true), m_swatchColour(swatch)
{
    setFixedSize(SwatchSide, SwatchSide);
    paintAs(swatch, true);
}

void PaletteEntryLabel::paintAs(ColourNumber background, bool bordered)
{
    // The unbordered form keeps a transparent 1 pixel border, so the label's content does not
    // shift when the border goes.
    setStyleSheet(QStringLiteral("QLabel { background-color: %1; color: black; border: %2; }"
                                 " QLabel:disabled { color: gray; }")
                      .arg(toQColor(background).name(), bordered ? QStringLiteral("1px solid #606060")
                                                                 : QStringLiteral("1px solid transparent")));
}

void PaletteEntryLabel::enterEvent(QEnterEvent* event)
{
    PlainLabel::enterEvent(event);
    if (m_swatch)
        paintAs(m_swatchColour, false);
    else
        paintAs(m_settings.MenuSelectedColour, true);
}

void PaletteEntryLabel::leaveEvent(QEvent* event)
{
    PlainLabel::leaveEvent(event);
    paintAs(m_swatch ? m_swatchColour : m_settings.MenuBackColour, true);
}

void PaletteEntryLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && !m_swatch) {
        paintAs(m_settings.MenuPressedColour, true);
        // Draws the pressed colour at once instead of at the next paint event, so that a quick
        // click shows it too.
        repaint();
    }
    event->accept();
}

void PaletteEntryLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // The label pressed keeps the mouse until the release, which can therefore lie outside. On a
    // label 100 wide, a release at x = 120 restores the resting colour and emits nothing.
    const bool inside = rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton && !m_swatch)
        paintAs(inside ? m_settings.MenuSelectedColour : m_settings.MenuBackColour, true);
    // The signal comes after the painting, because the receiver may hide the palette, as
    // PaletteWindow::run() does.
    if (event->button() == Qt::LeftButton && inside)
        Q_EMIT activated();
    event->accept();
}

} // namespace qhtml
