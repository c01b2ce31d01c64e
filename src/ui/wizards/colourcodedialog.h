#pragma once

#include "core/base/commands/modaldialog.h"
#include "ui/wizards/wizarddialog.h"

class QLineEdit;

namespace qhtml {

class ColourBars;

// "Colour Code": a colour mixed on three scroll bars, or chosen in the colour dialog, given as
// its HTML colour code. It starts at black and keeps no WizardDirty: Cancel closes at once.
class ColourCodeDialog : public WizardDialog
{
    Q_OBJECT

public:
    ColourCodeDialog(Editor& editor, QWidget* parent = nullptr);

    // The code of the colour on the bars, as the code box shows it.
    QString code() const;

private:
    void showColour();
    void chooseColour();

    ColourBars* m_bars;
    QLineEdit* m_code;
};

// Shows the colour code dialog; the colour code, or nothing when it was cancelled.
DialogResult runColourCodeDialog(Editor& editor, QWidget* parent);

} // namespace qhtml
