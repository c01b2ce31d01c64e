#pragma once

#include "core/wizards/anchors.h"
#include "ui/wizards/wizarddialog.h"

class QLineEdit;

namespace qhtml {

// "Insert An Anchor": asks for the name of a new named anchor; OK (or Enter in the name) gives the
// anchor element, the name in upper case. Cancel closes without a question.
class AnchorDialog : public WizardDialog
{
    Q_OBJECT

public:
    AnchorDialog(Editor& editor, QWidget* parent = nullptr);

private:
    QLineEdit* m_name;
};

// Shows the anchor dialog; the anchor element, or nothing when it was cancelled.
DialogResult runAnchorDialog(Editor& editor, QWidget* parent);

} // namespace qhtml
