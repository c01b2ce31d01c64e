#pragma once

#include "core/wizards/linkwizard.h"
#include "ui/wizards/wizarddialog.h"

class QLabel;
class QLineEdit;

namespace qhtml {

class UrlBox;

// "Link Wizard": a link from its text (the selection) and its destination, typed, chosen from the
// saved URLs, a place in the page ("&Anchor"), built with the URL Wizard ("&URL") or a file
// ("&Browse"). OK remembers the destination and gives the link; Quick an empty link; "Link to US!"
// a credit line linking to the program's home page. Cancel closes without a question.
class LinkWizardDialog : public WizardDialog
{
    Q_OBJECT

public:
    LinkWizardDialog(Editor& editor, QWidget* parent = nullptr);

    LinkFields fields() const;

private:
    QLineEdit* m_linkText;
    UrlBox* m_destination;
    QLabel* m_internal;
};

// Shows the Link Wizard; the link's HTML, or nothing when it was cancelled.
DialogResult runLinkWizard(Editor& editor, QWidget* parent);

} // namespace qhtml
