#pragma once

#include "core/wizards/fontwizard.h"
#include "ui/wizards/wizarddialog.h"

#include <array>

class QCheckBox;
class QComboBox;
class QPlainTextEdit;

namespace qhtml {

class ColourBars;
class PlainLabel;

// "Font Wizard": size, colour, face, background and character styles of a piece of text, with an
// example of the text as it will look. Cancel never asks.
class FontDialog : public WizardDialog
{
    Q_OBJECT

public:
    FontDialog(Editor& editor, QWidget* parent = nullptr);

    FontFields fields() const;
    // What OK or Quick gave, nothing when the dialog was cancelled.
    std::optional<FontResult> fontResult() const;

private:
    QLayout* styleBoxes();
    QLayout* colourButtons();
    void showExample();
    void changeFace();

    QComboBox* m_size;
    std::array<QCheckBox*, FontStyleCount> m_styles;
    PlainLabel* m_face;
    ColourBars* m_colour;
    QString m_backgroundCode;
    PlainLabel* m_example;
    QPlainTextEdit* m_text;
    bool m_quick = false;
};

// The font dialog of the screen fonts; the font chosen, nothing when cancelled.
std::optional<ChosenFont> chooseScreenFont(QWidget* parent);

// Shows the font wizard; its tags, or nothing when it was cancelled.
std::optional<FontResult> runFontDialog(Editor& editor, QWidget* parent);

} // namespace qhtml
