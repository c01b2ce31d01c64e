/*
 * Lets the user mix a colour on the bars or pick one, and returns its HTML code. A change of the
 * bars, by hand or through the picker, arrives as their changed signal and refreshes the read-only
 * code box. The Done button asks the bars for the code, so the box is for display only.
 */
#include "ui/wizards/colourcodedialog.h"

#include "core/base/ports/editor.h"
#include "core/base/ports/ui.h"
#include "core/base/text/colourcodes.h"
#include "ui/base/widgets/plainlabel.h"
#include "ui/wizards/buttontexts.h"
#include "ui/wizards/colourbars.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace qhtml {

namespace {

const QString ColourCodeCaption = QStringLiteral("Colour Code");
constexpr int SampleSide = 96;

QFont bold(QFont font)
{
    font.setBold(true);
    return font;
}

} // namespace

// The bars get an empty name, so their parts are called just "Red", "Green", "Blue" and "Sample".
ColourCodeDialog::ColourCodeDialog(Editor& editor, QWidget* parent)
    : WizardDialog(editor, ColourCodeCaption, parent), m_bars(new ColourBars(QString(), numberedColourBars(SampleSide), 0, this)),
      m_code(new QLineEdit(this))
{
    setObjectName(QStringLiteral("Colour"));
    fieldsLayout().addWidget(m_bars);
    connect(m_bars, &ColourBars::changed, this, &ColourCodeDialog::showColour);

    m_code->setObjectName(QStringLiteral("ColourCode"));
    m_code->setReadOnly(true);
    m_code->setAlignment(Qt::AlignCenter);
    m_code->setFont(bold(m_code->font()));
    auto* choose = new QPushButton(QStringLiteral("Choose a Colour"), this);
    choose->setObjectName(QStringLiteral("ChooseColour"));
    choose->setAutoDefault(false);
    connect(choose, &QPushButton::clicked, this, &ColourCodeDialog::chooseColour);
    auto* codeRow = new QHBoxLayout;
    codeRow->addWidget(new PlainLabel(QStringLiteral("Colour Code :"), this));
    codeRow->addWidget(m_code);
    codeRow->addStretch();
    codeRow->addWidget(choose);
    fieldsLayout().addSpacing(8);
    fieldsLayout().addLayout(codeRow);
    fieldsLayout().addStretch();

    addOkButton([this] { return TagPair{code(), QString()}; }, QStringLiteral("&Done"));
    addCancelButton();
    addDisabledHelpButton();
    // The bars were built before their signal was connected, so the code box has to be filled once
    // here.
    showColour();
}

QString ColourCodeDialog::code() const
{
    return m_bars->code();
}

void ColourCodeDialog::showColour()
{
    m_code->setText(code());
}

// A chosen colour moves the bars, and their changed signal updates the code box, so nothing more
// is done here.
void ColourCodeDialog::chooseColour()
{
    m_bars->chooseColour(editor().ui);
}

DialogResult runColourCodeDialog(Editor& editor, QWidget* parent)
{
    ColourCodeDialog dialog(editor, parent);
    return dialog.run();
}

} // namespace qhtml
