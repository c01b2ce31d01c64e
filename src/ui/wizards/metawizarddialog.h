#pragma once

#include "core/wizards/metawizard.h"
#include "ui/wizards/wizarddialog.h"

class QComboBox;
class QPlainTextEdit;

namespace qhtml {

// "Meta Wizard": the attribute text of a META tag, typed into the Meta box or copied there from
// the examples. Cancel never asks.
class MetaWizardDialog : public WizardDialog
{
    Q_OBJECT

public:
    MetaWizardDialog(Editor& editor, QWidget* parent = nullptr);

    // The Meta box's text, its lines ended by CR LF.
    QString metaText() const;

private:
    QComboBox* m_examples;
    QPlainTextEdit* m_metaBox;
};

// Shows the Meta Wizard; the Meta box's text, or nothing when it was cancelled.
std::optional<QString> runMetaWizard(Editor& editor, QWidget* parent);

} // namespace qhtml
