#include "ui/wizards/ruledialog.h"

#include "ui/base/widgets/plainlabel.h"
#include "ui/wizards/buttontexts.h"
#include "ui/wizards/fieldboxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>

namespace qhtml {

RuleDialog::RuleDialog(Editor& editor, QWidget* parent)
    : WizardDialog(editor, RuleWizardCaption, parent), m_width(textBox(QStringLiteral("Width"), this)),
      m_percent(new QRadioButton(QStringLiteral("%"), this)), m_pixels(new QRadioButton(QStringLiteral("Pixels"), this)),
      m_alignment(new QComboBox(this)),
      m_thickness(listWithFreeText(QStringLiteral("Thickness"), RuleThicknesses, this)),
      m_noShading(new QCheckBox(QStringLiteral("No Shading"), this))
{
    setObjectName(QStringLiteral("HR"));
    m_percent->setObjectName(QStringLiteral("Percent"));
    m_pixels->setObjectName(QStringLiteral("Pixels"));
    m_noShading->setObjectName(QStringLiteral("NoShading"));
    m_alignment->setObjectName(QStringLiteral("Alignment"));
    m_alignment->addItems(RuleAlignments);
    // A default RuleFields is the single source of the opening values, so changing a default there
    // changes the dialog as well.
    const RuleFields defaults;
    m_width->setText(defaults.width);
    (defaults.unit == SizeUnit::Percent ? m_percent : m_pixels)->setChecked(true);
    // On a list without free text, setCurrentText selects a matching item and does nothing if
    // there is none, so the default must be among RuleAlignments, which is why the items are added
    // first.
    m_alignment->setCurrentText(defaults.alignment);
    m_thickness->setCurrentText(defaults.thickness);
    m_noShading->setChecked(defaults.noShading);

    auto* width = new QHBoxLayout;
    width->addWidget(m_width, 1);
    width->addWidget(m_percent);
    width->addWidget(m_pixels);
    auto* form = new QFormLayout;
    form->addRow(new PlainLabel(QStringLiteral("Width :"), this), width);
    form->addRow(new PlainLabel(QStringLiteral("Alignment :"), this), m_alignment);
    form->addRow(new PlainLabel(QStringLiteral("Thickness :"), this), m_thickness);
    form->addRow(m_noShading);
    fieldsLayout().addLayout(form);
    fieldsLayout().addStretch();

    const BuildText build = [this] { return TagPair{BuildRule(fields()), QString()}; };
    addOkButton(build, ButtonText::Ok);
    addPreviewButton(build);
    addQuickButton(QuickRule);
    addHelpButton(HelpContext::RuleWizard);
    addCancelButton();
    // Comes last because the height hint depends on the rows and buttons already added.
    resize(380, sizeHint().height());
}

RuleFields RuleDialog::fields() const
{
    RuleFields fields;
    fields.width = m_width->text();
    // The two radio buttons share a parent and exclude each other, and one was checked at the
    // start, so testing Percent alone settles the unit.
    fields.unit = m_percent->isChecked() ? SizeUnit::Percent : SizeUnit::Pixels;
    fields.alignment = m_alignment->currentText();
    fields.thickness = m_thickness->currentText();
    fields.noShading = m_noShading->isChecked();
    return fields;
}

DialogResult runRuleDialog(Editor& editor, QWidget* parent)
{
    RuleDialog dialog(editor, parent);
    return dialog.run();
}

} // namespace qhtml
