#include "ui/documents/finddialog.h"

#include "core/documents/search.h"

#include <QCheckBox>
#include <QPushButton>

namespace qhtml {

FindDialog::FindDialog(Editor& editor, QWidget* parent)
    : SearchDialog(editor, QStringLiteral("Find"), QStringLiteral("Fi&nd What:"), findDialogFields(editor), parent)
{
    setObjectName(QStringLiteral("frmFind"));
    QPushButton* find = addActionButton(QStringLiteral("&Find"), QStringLiteral("cmdFind"), [this] {
        // A pattern that is none is said, and the dialog stays for it to be mended.
        if (!SearchPatternUsable(this->editor(), findText()))
            return;
        FindFromDialog(this->editor(), findText());
        close();
    });
    find->setDefault(true);
    // Searching every open document is not offered.
    addOption(QStringLiteral("Search all open documents"), QStringLiteral("chkAllDocuments"))->setEnabled(false);
}

} // namespace qhtml
