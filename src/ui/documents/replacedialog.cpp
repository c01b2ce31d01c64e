/*
 * Extends the shared search dialog with a replacement box, an all-documents option and a button
 * that hands the collected values to ReplaceAll in one request.
 */
#include "ui/documents/replacedialog.h"

#include <QCheckBox>
#include <QLineEdit>

namespace qhtml {

ReplaceDialog::ReplaceDialog(Editor& editor, QWidget* parent)
    : SearchDialog(editor, QStringLiteral("Replace"), QStringLiteral("Fi&nd What :"), replaceDialogFields(editor),
                   parent),
      m_replaceBox(addTextRow(QStringLiteral("&Replace With :"), QStringLiteral("txtReplace"))),
      m_allDocuments(addOption(QStringLiteral("All open documents"), QStringLiteral("chkAllDocuments")))
{
    setObjectName(QStringLiteral("Replace"));
    addActionButton(QStringLiteral("Replace &All"), QStringLiteral("cmdReplaceAll"), [this] { replaceAll(); });
}

void ReplaceDialog::replaceAll()
{
    // Hiding comes first so that the dialog is off the screen while the replacing runs; its fields
    // can still be read.
    hide();
    ReplaceAll(editor(), {findText(), m_replaceBox->text(), direction(), m_allDocuments->isChecked()});
    close();
}

} // namespace qhtml
