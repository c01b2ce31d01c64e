#include "ui/wizards/metawizarddialog.h"

#include "core/base/text/lineends.h"
#include "ui/base/widgets/plainlabel.h"
#include "ui/wizards/fieldboxes.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>

namespace qhtml {

MetaWizardDialog::MetaWizardDialog(Editor& editor, QWidget* parent)
    : WizardDialog(editor, MetaWizardCaption, parent),
      m_examples(listWithFreeText(QStringLiteral("MetaExamples"), MetaExamples, this)),
      m_metaBox(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("meta"));
    auto* info = new PlainLabel(MetaWizardInfo, this);
    info->setWordWrap(true);
    // Starts with no example selected, rather than with the first one.
    m_examples->setCurrentIndex(-1);
    m_metaBox->setObjectName(QStringLiteral("MetaBox"));
    m_metaBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next control instead of typing a tab character into the text.
    m_metaBox->setTabChangesFocus(true);
    QPushButton* copy = fieldButton(QStringLiteral("Copy to Meta Box"), QStringLiteral("CopyToMetaBox"), this);
    // Copying replaces everything in the box, including text typed there before.
    connect(copy, &QPushButton::clicked, this, [this] { m_metaBox->setPlainText(m_examples->currentText()); });

    auto* examplesLabel = new PlainLabel(QStringLiteral("Meta Examples"), this);
    examplesLabel->setBuddy(m_examples);
    auto* boxLabel = new PlainLabel(QStringLiteral("Meta Box"), this);
    boxLabel->setBuddy(m_metaBox);
    auto* examplesRow = new QHBoxLayout;
    examplesRow->addWidget(m_examples, 1);
    examplesRow->addWidget(copy);
    fieldsLayout().addWidget(info);
    fieldsLayout().addWidget(examplesLabel);
    fieldsLayout().addLayout(examplesRow);
    fieldsLayout().addWidget(boxLabel);
    fieldsLayout().addWidget(m_metaBox, 1);

    addOkButton([this] { return TagPair{metaText(), QString()}; }, QStringLiteral("&Done"));
    addCancelButton();
    addDisabledHelpButton();
    resize(620, 320);
}

QString MetaWizardDialog::metaText() const
{
    // QPlainTextEdit separates lines with a bare line feed, so two lines A and B come out as A,
    // CR, LF, B.
    return withCrLf(m_metaBox->toPlainText());
}

std::optional<QString> runMetaWizard(Editor& editor, QWidget* parent)
{
    MetaWizardDialog dialog(editor, parent);
    return dialog.runForText();
}

} // namespace qhtml
