#pragma once

#include "core/tags/palettes.h"

#include <QFrame>

#include <functional>

class QVBoxLayout;

namespace qhtml {

struct Editor;

// An open palette: a borderless pop-up below its button listing the palette's entries (and the
// colour palette's swatches), with "&Close" and a disabled "&Help". It closes after an entry ran,
// on "&Close", and when it loses the activation (a click elsewhere).
class PaletteWindow : public QFrame
{
    Q_OBJECT

public:
    // openWizard runs a wizard entry's dialog; it gives false for a wizard that is not there yet,
    // whose entry is then shown disabled.
    using WizardOpener = std::function<bool(PaletteWizard wizard, bool run)>;

    PaletteWindow(Editor& editor, const Palette& palette, WizardOpener openWizard, QWidget* parent = nullptr);

private:
    void addEntries(QVBoxLayout& layout);
    void addSwatches(QVBoxLayout& layout);
    void run(const PaletteEntry& entry);
    void chooseColour();

    Editor& m_editor;
    const Palette& m_palette;
    WizardOpener m_openWizard;
};

} // namespace qhtml
