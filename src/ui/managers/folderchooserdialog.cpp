/*
 * Puts a FolderPicker above a label and lets the label hold the answer: each folderChanged from
 * the picker rewrites the label with a closing slash, and chosenFolder simply reads the label
 * back. runFolderChooser runs the dialog modally and turns anything but an accepted end into an
 * empty optional.
 */
#include "ui/managers/folderchooserdialog.h"

#include "core/base/text/pathtext.h"
#include "ui/base/widgets/commandbutton.h"
#include "ui/base/widgets/plainlabel.h"
#include "ui/managers/folderpicker.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace qhtml {

FolderChooserDialog::FolderChooserDialog(Editor& editor, const QString& startFolder, QWidget* parent)
    : CentredDialog(parent), m_picker(new FolderPicker(editor, QStringLiteral("Drive1"), QStringLiteral("Dir1"), this)),
      m_chosen(new PlainLabel(QString(), this))
{
    setObjectName(QStringLiteral("ChoseFolder"));
    setWindowTitle(FolderChooserCaption);
    m_chosen->setObjectName(QStringLiteral("Label1"));
    m_chosen->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_chosen->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* ok = commandButton(QStringLiteral("Command1"), QStringLiteral("&OK"), this);
    auto* cancel = commandButton(QStringLiteral("Command2"), QStringLiteral("&Cancel"), this);
    ok->setDefault(true);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(ok, QDialogButtonBox::AcceptRole);
    buttons->addButton(cancel, QDialogButtonBox::RejectRole);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_picker, 1);
    layout->addWidget(m_chosen);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_picker, &FolderPicker::folderChanged, this,
            [this](const QString& folder) { m_chosen->setText(withClosingSlash(folder)); });
    // The label is filled before the picker because setFolder returns without a signal when the
    // folder does not exist; the start folder then stays as the answer. When it does exist,
    // folderChanged replaces the text with the cleaned path, so "/web//pages/" ends up as
    // "/web/pages/".
    m_chosen->setText(withClosingSlash(startFolder));
    m_picker->setFolder(startFolder);
    resize(360, 420);
}

QString FolderChooserDialog::chosenFolder() const
{
    return m_chosen->text();
}

std::optional<QString> runFolderChooser(Editor& editor, const QString& startFolder, QWidget* parent)
{
    FolderChooserDialog dialog(editor, startFolder, parent);
    // Closing the window or pressing Escape ends the dialog as Cancel does.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.chosenFolder();
}

} // namespace qhtml
