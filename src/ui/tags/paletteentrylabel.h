#pragma once

#include "core/base/text/colournumber.h"

#include "ui/base/widgets/plainlabel.h"

namespace qhtml {

struct AppSettings;

// One clickable entry of a palette: a bordered label with a centred caption, shown as written, that
// takes the palette colours at rest, under the mouse and while pressed, and is greyed while its
// command is missing. A swatch shows its own colour and loses its border under the mouse instead.
class PaletteEntryLabel : public PlainLabel
{
    Q_OBJECT

public:
    PaletteEntryLabel(const QString& caption, const AppSettings& settings, QWidget* parent = nullptr);
    // A swatch of the colour palette.
    PaletteEntryLabel(ColourNumber swatch, const AppSettings& settings, QWidget* parent = nullptr);

Q_SIGNALS:
    void activated();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void paintAs(ColourNumber background, bool bordered);

    const AppSettings& m_settings;
    bool m_swatch = false;
    ColourNumber m_swatchColour = 0;
};

} // namespace qhtml
