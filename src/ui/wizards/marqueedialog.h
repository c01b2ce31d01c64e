#pragma once

#include "core/wizards/marqueewizard.h"
#include "ui/wizards/wizarddialog.h"

class QComboBox;
class QGroupBox;
class QLineEdit;

namespace qhtml {

class ColourBars;
class OptionButtons;

// "Marquee Wizard": a MARQUEE element around the selected text, with its motion, size, spacing
// and colours.
class MarqueeDialog : public WizardDialog
{
    Q_OBJECT

public:
    MarqueeDialog(Editor& editor, QWidget* parent = nullptr);

    MarqueeFields fields() const;

private:
    QGroupBox* colourFrame(const QString& title, ColourBars* bars);

    QLineEdit* m_text;
    OptionButtons* m_alignment;
    QComboBox* m_behaviour;
    QComboBox* m_loop;
    OptionButtons* m_direction;
    QLineEdit* m_step;
    QLineEdit* m_delay;
    QLineEdit* m_height;
    QLineEdit* m_width;
    OptionButtons* m_unit;
    QLineEdit* m_horizontalSpace;
    QLineEdit* m_verticalSpace;
    ColourBars* m_background;
    ColourBars* m_textColour;
};

// Shows the marquee wizard; the element, or nothing when it was cancelled.
DialogResult runMarqueeDialog(Editor& editor, QWidget* parent);

} // namespace qhtml
