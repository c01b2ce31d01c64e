/*
 * Builds a dialog for a file with its width and height and turns the three into one embedding tag.
 * The constructor lays out the boxes and gives the same builder to the OK and preview buttons; it
 * reads the boxes through fields() whenever it is called, so both work from the current text.
 * runEmbedDialog keeps the dialog on the stack and returns what run() gives.
 */
#include "ui/wizards/embeddialog.h"

#include "core/base/ports/editor.h"
#include "ui/wizards/buttontexts.h"
#include "ui/wizards/fieldboxes.h"
#include "ui/wizards/urlbox.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>

namespace qhtml {

namespace {

constexpr int SizeBoxWidth = 70;

} // namespace

EmbedDialog::EmbedDialog(Editor& editor, QWidget* parent)
    : WizardDialog(editor, EmbedDialogCaption, parent),
      m_file(new UrlBox(editor, QStringLiteral("File"), UrlBox::Field::Text, this)),
      m_width(textBox(QStringLiteral("Width"), this)), m_height(textBox(QStringLiteral("Height"), this))
{
    setObjectName(QStringLiteral("docins"));
    // The picker holds the editor by reference, so the editor must outlive the dialog.
    m_file->addPickButton(QStringLiteral("..."), QStringLiteral("BrowseFile"),
                          [&editor] { return BrowseForEmbeddedFile(editor.ui); });
    m_width->setFixedWidth(SizeBoxWidth);
    m_height->setFixedWidth(SizeBoxWidth);
    auto* form = new QFormLayout;
    addFieldRow(*form, QStringLiteral("File :"), m_file);
    auto* sizes = new QFormLayout;
    addFieldRow(*sizes, QStringLiteral("Width :"), m_width);
    auto* heightRow = new QFormLayout;
    addFieldRow(*heightRow, QStringLiteral("Height :"), m_height);
    auto* sizeRow = new QHBoxLayout;
    sizeRow->addLayout(sizes);
    sizeRow->addSpacing(16);
    sizeRow->addLayout(heightRow);
    sizeRow->addStretch();
    fieldsLayout().addLayout(form);
    fieldsLayout().addLayout(sizeRow);
    fieldsLayout().addStretch();

    // The closing half of the pair stays empty, as the whole tag is in the first half.
    const BuildText build = [this] { return TagPair{BuildEmbed(fields()), QString()}; };
    addOkButton(build, ButtonText::Ok);
    addPreviewButton(build);
    addCancelButton();
    addDisabledHelpButton();
    // The height hint counts the rows and buttons added so far, so this comes last.
    resize(480, sizeHint().height());
}

EmbedFields EmbedDialog::fields() const
{
    return {m_file->text(), m_width->text(), m_height->text()};
}

DialogResult runEmbedDialog(Editor& editor, QWidget* parent)
{
    EmbedDialog dialog(editor, parent);
    return dialog.run();
}

} // namespace qhtml
