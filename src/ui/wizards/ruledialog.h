#pragma once

#include "core/wizards/rulewizard.h"
#include "ui/wizards/wizarddialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace qhtml {

// "Horizontal Rule": width and its unit, alignment, thickness and shading of one RuleDialog tag. It keeps
// no WizardDirty: Cancel closes at once.
class RuleDialog : public WizardDialog
{
    Q_OBJECT

public:
    RuleDialog(Editor& editor, QWidget* parent = nullptr);

    RuleFields fields() const;

private:
    QLineEdit* m_width;
    QRadioButton* m_percent;
    QRadioButton* m_pixels;
    QComboBox* m_alignment;
    QComboBox* m_thickness;
    QCheckBox* m_noShading;
};

// Shows the rule dialog; the rule tag, or nothing when it was cancelled.
DialogResult runRuleDialog(Editor& editor, QWidget* parent);

} // namespace qhtml
