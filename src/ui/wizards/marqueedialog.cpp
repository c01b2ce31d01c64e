#include "ui/wizards/marqueedialog.h"

#include "core/base/ports/editor.h"
#include "core/base/ports/ui.h"
#include "ui/base/widgets/plainlabel.h"
#include "ui/wizards/colourbars.h"
#include "ui/wizards/fieldboxes.h"
#include "ui/wizards/optionbuttons.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace qhtml {

namespace {

// The order must follow the values of SizeUnit, since the unit goes in and out by position: button
// 1, Percent, is read back as SizeUnit(1).
const QStringList SizeUnits = {QStringLiteral("Pixels"), QStringLiteral("Percent")};
const QStringList BarLabels = {QStringLiteral("Red :"), QStringLiteral("Green :"), QStringLiteral("Blue :")};

// A text box followed by the unit it is counted in.
QHBoxLayout* withUnit(QLineEdit* box, const QString& unit, QWidget* parent)
{
    // The row has no parent yet and gets its owner when it is placed in a form. The closing
    // stretch keeps the box and its unit together at the start of the row.
    auto* row = new QHBoxLayout;
    row->addWidget(box);
    row->addWidget(new PlainLabel(unit, parent));
    row->addStretch();
    return row;
}

} // namespace

MarqueeDialog::MarqueeDialog(Editor& editor, QWidget* parent)
    : WizardDialog(editor, MarqueeWizardCaption, parent), m_text(textBox(QStringLiteral("ScrollText"), this)),
      m_alignment(new OptionButtons(QStringLiteral("Alignment"), BoxAlignmentNames, Qt::Horizontal, this)),
      m_behaviour(fixedList(QStringLiteral("Behaviour"), MarqueeBehaviours, this)), m_loop(emptyListWithFreeText(QStringLiteral("Loop"), MarqueeLoops, this)),
      m_direction(new OptionButtons(QStringLiteral("Direction"), MarqueeDirections, Qt::Horizontal, this)),
      m_step(textBox(QStringLiteral("ScrollStep"), this)), m_delay(textBox(QStringLiteral("Delay"), this)),
      m_height(textBox(QStringLiteral("Height"), this)), m_width(textBox(QStringLiteral("Width"), this)),
      m_unit(new OptionButtons(QStringLiteral("Unit"), SizeUnits, Qt::Horizontal, this)),
      m_horizontalSpace(textBox(QStringLiteral("HorizontalSpace"), this)),
      m_verticalSpace(textBox(QStringLiteral("VerticalSpace"), this)),
      m_background(new ColourBars(QStringLiteral("Background"), mixerColourBars(BarLabels), DefaultMarqueeBackground, this)),
      m_textColour(new ColourBars(QStringLiteral("TextColour"), mixerColourBars(BarLabels), DefaultMarqueeText, this))
{
    setObjectName(QStringLiteral("Scroll"));
    const MarqueeFields opening = OpeningMarqueeFields(editor);
    m_text->setText(opening.text);
    m_alignment->choose(int(opening.alignment));
    m_behaviour->setCurrentIndex(opening.behaviour);
    m_direction->choose(int(opening.direction));
    m_unit->choose(int(opening.unit));

    auto* form = new QFormLayout;
    addFieldRow(*form, QStringLiteral("Scroll Text :"), m_text);
    addFieldRow(*form, QStringLiteral("Alignment :"), m_alignment);
    addFieldRow(*form, QStringLiteral("Behaviour :"), m_behaviour);
    addFieldRow(*form, QStringLiteral("Loop :"), m_loop);
    addFieldRow(*form, QStringLiteral("Direction :"), m_direction);
    addFieldRow(*form, QStringLiteral("Scroll Step :"), withUnit(m_step, QStringLiteral("Pixels"), this), m_step);
    addFieldRow(*form, QStringLiteral("Delay for :"), withUnit(m_delay, QStringLiteral("milliseconds"), this), m_delay);
    addFieldRow(*form, QStringLiteral("Height :"), m_height);
    addFieldRow(*form, QStringLiteral("Width :"), m_width);
    form->addRow(QString(), m_unit);
    addFieldRow(*form, QStringLiteral("Horizontal Space :"), m_horizontalSpace);
    addFieldRow(*form, QStringLiteral("Vertical Space :"), m_verticalSpace);
    auto* colours = new QHBoxLayout;
    colours->addWidget(colourFrame(QStringLiteral("Background Colour"), m_background));
    colours->addWidget(colourFrame(QStringLiteral("Text Colour"), m_textColour));
    fieldsLayout().addLayout(form);
    fieldsLayout().addLayout(colours);
    fieldsLayout().addStretch();

    const BuildText build = [this] { return TagPair{BuildMarquee(fields()), QString()}; };
    addOkButton(build, QStringLiteral("&Done"));
    addPreviewButton(build);
    addHelpButton(HelpContext::MarqueeWizard);
    addCancelButton(MarqueeCancelQuestion);

    for (QLineEdit* box : {m_text, m_step, m_delay, m_height, m_width, m_horizontalSpace, m_verticalSpace})
        connect(box, &QLineEdit::textChanged, this, &MarqueeDialog::markDirty);
    connect(m_loop, &QComboBox::editTextChanged, this, &MarqueeDialog::markDirty);
    connect(m_behaviour, &QComboBox::currentIndexChanged, this, &MarqueeDialog::markDirty);
    for (OptionButtons* options : {m_alignment, m_direction, m_unit})
        connect(options, &OptionButtons::changed, this, &MarqueeDialog::markDirty);
    for (ColourBars* bars : {m_background, m_textColour})
        connect(bars, &ColourBars::changed, this, &MarqueeDialog::markDirty);
}

QGroupBox* MarqueeDialog::colourFrame(const QString& title, ColourBars* bars)
{
    auto* frame = new QGroupBox(title, this);
    QPushButton* choose = fieldButton(QStringLiteral("Choose A Colour"), bars->objectName() + QStringLiteral("Choose"), frame);
    connect(choose, &QPushButton::clicked, this, [this, bars] { bars->chooseColour(editor().ui); });
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(bars);
    layout->addWidget(choose, 0, Qt::AlignRight);
    return frame;
}

MarqueeFields MarqueeDialog::fields() const
{
    MarqueeFields fields;
    fields.text = m_text->text();
    // With no button checked, chosen gives -1, so the casts in this method rely on the constructor
    // having chosen a button in each group.
    fields.alignment = BoxAlignment(m_alignment->chosen());
    fields.behaviour = m_behaviour->currentIndex();
    fields.loop = m_loop->currentText();
    fields.direction = MarqueeDirection(m_direction->chosen());
    fields.step = m_step->text();
    fields.delay = m_delay->text();
    fields.height = m_height->text();
    fields.width = m_width->text();
    fields.unit = SizeUnit(m_unit->chosen());
    fields.horizontalSpace = m_horizontalSpace->text();
    fields.verticalSpace = m_verticalSpace->text();
    fields.background = m_background->colour();
    fields.textColour = m_textColour->colour();
    return fields;
}

DialogResult runMarqueeDialog(Editor& editor, QWidget* parent)
{
    MarqueeDialog dialog(editor, parent);
    return dialog.run();
}

} // namespace qhtml
