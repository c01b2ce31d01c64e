/*
 * Extends the shared search dialog with a replacement text, a choice of documents and the button
 * that starts the replacing. The added widgets go into layouts the base constructor has already
 * built.
 */
#include "ui/documents/replacedialog.h"

#include "core/documents/search.h"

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
    // A pattern that is none is said, and the dialog stays for it to be mended.
    if (!SearchPatternUsable(editor(), findText()))
        return;
    // Hiding leaves the boxes as they are, so their values can still be read for the call below.
    hide();
    ReplaceAll(editor(), {findText(), m_replaceBox->text(), direction(), m_allDocuments->isChecked()});
    close();
}

} // namespace qhtml
