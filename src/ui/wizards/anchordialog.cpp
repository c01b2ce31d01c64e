/*
 * Asks for an anchor name and returns the anchor element built from it. The name can be typed or
 * filled in by the browse button. The OK button and Enter share one accept step, which reads the
 * box at that moment and finishes the dialog. runAnchorDialog creates the dialog, runs it and
 * hands back its result.
 */
#include "ui/wizards/anchordialog.h"

#include "core/base/ports/editor.h"
#include "core/wizards/filebrowse.h"
#include "core/wizards/wizardframe.h"
#include "ui/base/widgets/plainlabel.h"
#include "ui/wizards/buttontexts.h"
#include "ui/wizards/fieldboxes.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace qhtml {

AnchorDialog::AnchorDialog(Editor& editor, QWidget* parent)
    : WizardDialog(editor, AnchorCaption, parent), m_name(textBox(QStringLiteral("AnchorName"), this))
{
    setObjectName(QStringLiteral("Anchor"));
    auto* prompt = new PlainLabel(AnchorPrompt, this);
    prompt->setWordWrap(true);
    prompt->setBuddy(m_name);
    auto* browse = new QPushButton(QStringLiteral("..."), this);
    browse->setObjectName(QStringLiteral("AnchorBrowse"));
    // Keeps Enter in the name box from pressing this button instead of accepting the name.
    browse->setAutoDefault(false);
    connect(browse, &QPushButton::clicked, this, [this] {
        // The lambda doesn't capture the constructor's editor parameter, so this-> is needed to
        // reach the member function of that name. Without a link the typed name stays.
        if (const std::optional<QString> link = BrowsePageLink(this->editor(), FileUrlTitle))
            m_name->setText(*link);
    });
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(m_name, 1);
    nameRow->addWidget(browse);
    fieldsLayout().addWidget(prompt);
    fieldsLayout().addLayout(nameRow);
    fieldsLayout().addStretch();

    const auto accept = [this] { finish({BuildAnchor(m_name->text()), QString()}); };
    addButton(ButtonText::Ok, accept);
    addCancelButton();
    addHelpButton(HelpContext::Anchor);
    connect(m_name, &QLineEdit::returnPressed, this, accept);
    connect(m_name, &QLineEdit::textChanged, this, &AnchorDialog::markDirty);
    resize(420, sizeHint().height());
}

DialogResult runAnchorDialog(Editor& editor, QWidget* parent)
{
    AnchorDialog dialog(editor, parent);
    return dialog.run();
}

} // namespace qhtml
