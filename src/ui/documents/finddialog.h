#pragma once

#include "ui/documents/searchdialog.h"

namespace qhtml {

// The Find dialog (frmFind): "&Find" searches once for its text and closes the dialog.
class FindDialog : public SearchDialog
{
    Q_OBJECT

public:
    FindDialog(Editor& editor, QWidget* parent);
};

} // namespace qhtml
