#pragma once

#include "core/wizards/embedwizard.h"
#include "ui/wizards/wizarddialog.h"

class QLineEdit;

namespace qhtml {

class UrlBox;

// "Embedded Document": the file and size of one EMBED tag. Cancel never asks.
class EmbedDialog : public WizardDialog
{
    Q_OBJECT

public:
    EmbedDialog(Editor& editor, QWidget* parent = nullptr);

    EmbedFields fields() const;

private:
    UrlBox* m_file;
    QLineEdit* m_width;
    QLineEdit* m_height;
};

// Shows the embedded document dialog; the tag, or nothing when it was cancelled.
DialogResult runEmbedDialog(Editor& editor, QWidget* parent);

} // namespace qhtml
