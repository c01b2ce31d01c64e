/*
 * Asks for the four texts of one custom tag and gives them back only after they pass a check.
 * runAddCustomTagDialog() builds the dialog with the given values, runs it modally and reads the
 * edits once it was accepted. OK goes through confirm(), which has MissingCustomTagField() judge
 * the current texts and then either closes the dialog or moves the focus to the field it names.
 */
#include "ui/tags/addcustomtagdialog.h"

#include "core/base/ports/editor.h"
#include "core/tags/customtags.h"
#include "ui/base/widgets/commandbutton.h"
#include "ui/base/widgets/plainlabel.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace qhtml {

namespace {

QLineEdit* field(const QString& name, const QString& text, QWidget* parent)
{
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(name);
    return edit;
}

} // namespace

AddCustomTagDialog::AddCustomTagDialog(Ui& ui, const CustomTag& fields, QWidget* parent)
    : CentredDialog(parent),
      m_ui(ui),
      m_caption(field(QStringLiteral("Caption"), fields.caption, this)),
      m_description(field(QStringLiteral("Description"), fields.description, this)),
      m_startTag(field(QStringLiteral("StartTag"), fields.startTag, this)),
      m_closingTag(field(QStringLiteral("ClosingTag"), fields.closingTag, this))
{
    setObjectName(QStringLiteral("Addcustom"));
    setWindowTitle(AddCustomTagCaption);
    // The starting caption is already in the edit here; QLineEdit cuts text that is longer than a
    // newly set maximum.
    m_caption->setMaxLength(CustomTagCaptionLength);

    auto* form = new QFormLayout;
    form->addRow(new PlainLabel(QStringLiteral("Caption :"), this), m_caption);
    form->addRow(new PlainLabel(QStringLiteral("Description :"), this), m_description);
    form->addRow(new PlainLabel(QStringLiteral("Start Tag : <xxx>"), this), m_startTag);
    form->addRow(new PlainLabel(QStringLiteral("Closing Tag : </xxx>"), this), m_closingTag);

    QPushButton* ok = commandButton(QStringLiteral("OK"), QStringLiteral("&OK"), this);
    QPushButton* cancel = commandButton(QStringLiteral("Cancel"), QStringLiteral("&Cancel"), this);
    QPushButton* help = commandButton(QStringLiteral("Help"), QStringLiteral("&Help"), this);
    help->setEnabled(false);
    connect(ok, &QPushButton::clicked, this, &AddCustomTagDialog::confirm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(help);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    // sizeHint() counts the rows and buttons only once both layouts are in place, so this comes
    // last.
    resize(420, sizeHint().height());
}

// The texts are given as typed, untrimmed, and in the member order of CustomTag, which this brace
// list depends on.
CustomTag AddCustomTagDialog::fields() const
{
    return {m_caption->text(), m_description->text(), m_startTag->text(), m_closingTag->text()};
}

// The dialog stays open unless the answer is None. With an empty caption the check names Caption,
// the focus goes there and accept() is not reached. Description and closing tag have no case, so
// neither holds OK back.
void AddCustomTagDialog::confirm()
{
    switch (MissingCustomTagField(m_ui, fields())) {
    case CustomTagField::Caption:
        m_caption->setFocus();
        break;
    case CustomTagField::StartTag:
        m_startTag->setFocus();
        break;
    case CustomTagField::None:
        accept();
        break;
    }
}

std::optional<CustomTag> runAddCustomTagDialog(Editor& editor, const CustomTag& fields, QWidget* parent)
{
    AddCustomTagDialog dialog(editor.ui, fields, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The edits still exist after exec(), as the dialog lives on this stack frame until the
    // return.
    return dialog.fields();
}

} // namespace qhtml
