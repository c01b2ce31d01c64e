/*
 * Builds three scroll bars from a starting colour and keeps a sample in step with them. A value
 * change on a bar runs showColour, which reads all three bars, paints the sample and sends the
 * mixed colour on. The bars hold the colour; the sample only shows it.
 */
#include "ui/wizards/colourmixer.h"

#include "ui/base/plainlabel.h"
#include "ui/wizards/coloursample.h"

#include <QGridLayout>
#include <QScrollBar>

namespace qhtml {

namespace {

constexpr int MostComponent = 255;
constexpr int SmallStep = 5;
constexpr int LargeStep = 10;
constexpr int SampleSide = 48;
constexpr int BarWidth = 160;
const QString BarNames[] = {QStringLiteral("Red"), QStringLiteral("Green"), QStringLiteral("Blue")};

} // namespace

ColourMixer::ColourMixer(const QString& name, const QStringList& labels, ColourNumber start, QWidget* parent)
    : QWidget(parent), m_sample(new ColourSample(start, this))
{
    setObjectName(name);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    const int parts[] = {redOf(start), greenOf(start), blueOf(start)};
    for (int row = 0; row < 3; ++row) {
        auto* bar = new QScrollBar(Qt::Horizontal, this);
        bar->setObjectName(name + BarNames[row]);
        bar->setRange(0, MostComponent);
        bar->setSingleStep(SmallStep);
        bar->setPageStep(LargeStep);
        // Set before the connection below: showColour reads all three entries of m_bars, and these
        // are not filled until the loop ends.
        bar->setValue(parts[row]);
        bar->setMinimumWidth(BarWidth);
        connect(bar, &QScrollBar::valueChanged, this, &ColourMixer::showColour);
        auto* label = new PlainLabel(labels.value(row), this);
        label->setBuddy(bar);
        grid->addWidget(label, row, 0);
        grid->addWidget(bar, row, 1);
        m_bars[row] = bar;
    }
    m_sample->setObjectName(name + QStringLiteral("Sample"));
    m_sample->setFixedSize(SampleSide, SampleSide);
    grid->addWidget(m_sample, 0, 2, 3, 1, Qt::AlignCenter);
    grid->setColumnStretch(1, 1);
}

ColourNumber ColourMixer::colour() const
{
    return colourNumber(m_bars[0]->value(), m_bars[1]->value(), m_bars[2]->value());
}

// The bars move one after another and each real change sends changed, so listeners also get the
// colours in between. From black to 255, 255, 0 they get 255, 0, 0 and then 255, 255, 0; setting
// the same colour again sends nothing.
void ColourMixer::setColour(ColourNumber colour)
{
    m_bars[0]->setValue(redOf(colour));
    m_bars[1]->setValue(greenOf(colour));
    m_bars[2]->setValue(blueOf(colour));
}

void ColourMixer::showColour()
{
    m_sample->setColour(colour());
    Q_EMIT changed(colour());
}

} // namespace qhtml
