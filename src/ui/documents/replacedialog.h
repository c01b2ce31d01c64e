#pragma once

#include "ui/documents/searchdialog.h"

class QCheckBox;
class QLineEdit;

namespace qhtml {

// The Replace dialog (Replace): "Replace &All" replaces in the active document or in all open
// ones, out of sight, and then closes the dialog.
class ReplaceDialog : public SearchDialog
{
    Q_OBJECT

public:
    ReplaceDialog(Editor& editor, QWidget* parent);

private:
    void replaceAll();

    QLineEdit* m_replaceBox;
    QCheckBox* m_allDocuments;
};

} // namespace qhtml
