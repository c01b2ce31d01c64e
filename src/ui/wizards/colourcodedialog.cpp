#include "ui/wizards/colourcodedialog.h"

#include "core/base/colourcodes.h"
#include "core/base/editor.h"
#include "core/base/ui.h"
#include "ui/wizards/coloursample.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace qhtml {

namespace {

const QString ColourCodeCaption = QStringLiteral("Colour Code");
constexpr int MostComponent = 255;
constexpr int LargeStep = 15;
constexpr int SampleSide = 96;

QFont bold(QFont font)
{
    font.setBold(true);
    return font;
}

} // namespace

ColourCodeDialog::ColourCodeDialog(Editor& editor, QWidget* parent)
    : WizardDialog(editor, ColourCodeCaption, parent), m_sample(new ColourSample(colourNumber(0, 0, 0), this)),
      m_code(new QLineEdit(this))
{
    setObjectName(QStringLiteral("Colour"));
    auto* bars = new QGridLayout;
    fieldsLayout().addLayout(bars);
    m_red = addBar(*bars, 0, QStringLiteral("Red :"), QStringLiteral("Red"));
    m_green = addBar(*bars, 1, QStringLiteral("Green :"), QStringLiteral("Green"));
    m_blue = addBar(*bars, 2, QStringLiteral("Blue :"), QStringLiteral("Blue"));
    m_sample->setObjectName(QStringLiteral("Sample"));
    m_sample->setFixedSize(SampleSide, SampleSide);
    bars->addWidget(m_sample, 0, 3, 3, 1, Qt::AlignCenter);
    bars->setColumnStretch(1, 1);
    bars->setColumnMinimumWidth(1, 220);

    m_code->setObjectName(QStringLiteral("ColourCode"));
    m_code->setReadOnly(true);
    m_code->setAlignment(Qt::AlignCenter);
    m_code->setFont(bold(m_code->font()));
    auto* choose = new QPushButton(QStringLiteral("Choose a Colour"), this);
    choose->setObjectName(QStringLiteral("ChooseColour"));
    choose->setAutoDefault(false);
    connect(choose, &QPushButton::clicked, this, &ColourCodeDialog::chooseColour);
    auto* codeRow = new QHBoxLayout;
    codeRow->addWidget(new QLabel(QStringLiteral("Colour Code :"), this));
    codeRow->addWidget(m_code);
    codeRow->addStretch();
    codeRow->addWidget(choose);
    fieldsLayout().addSpacing(8);
    fieldsLayout().addLayout(codeRow);
    fieldsLayout().addStretch();

    addOkButton([this] { return TagPair{code(), QString()}; }, QStringLiteral("&Done"));
    addCancelButton();
    addDisabledHelpButton();
    showColour();
}

QString ColourCodeDialog::code() const
{
    return ColourCode(m_red->value(), m_green->value(), m_blue->value());
}

QScrollBar* ColourCodeDialog::addBar(QGridLayout& bars, int row, const QString& label, const QString& name)
{
    auto* bar = new QScrollBar(Qt::Horizontal, this);
    bar->setObjectName(name);
    bar->setRange(0, MostComponent);
    bar->setSingleStep(1);
    bar->setPageStep(LargeStep);
    auto* value = new QLabel(QStringLiteral("0"), this);
    value->setObjectName(name + QStringLiteral("Value"));
    value->setFont(bold(value->font()));
    value->setMinimumWidth(value->fontMetrics().horizontalAdvance(QStringLiteral("0000")));
    QPalette grey = value->palette();
    grey.setColor(QPalette::WindowText, Qt::darkGray);
    value->setPalette(grey);
    connect(bar, &QScrollBar::valueChanged, value, [value](int number) { value->setNum(number); });
    connect(bar, &QScrollBar::valueChanged, this, &ColourCodeDialog::showColour);
    bars.addWidget(new QLabel(label, this), row, 0);
    bars.addWidget(bar, row, 1);
    bars.addWidget(value, row, 2);
    return bar;
}

void ColourCodeDialog::showColour()
{
    m_sample->setColour(colourNumber(m_red->value(), m_green->value(), m_blue->value()));
    m_code->setText(code());
}

void ColourCodeDialog::chooseColour()
{
    const std::optional<ColourNumber> chosen = editor().ui.pickColour(m_sample->colour());
    if (!chosen)
        return;
    const ColourComponentValues parts = ColourComponents(*chosen);
    m_red->setValue(parts.red);
    m_green->setValue(parts.green);
    m_blue->setValue(parts.blue);
}

DialogResult runColourCodeDialog(Editor& editor, QWidget* parent)
{
    ColourCodeDialog dialog(editor, parent);
    return dialog.run();
}

} // namespace qhtml
