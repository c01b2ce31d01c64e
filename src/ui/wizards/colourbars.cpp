/*
 * Mixes a colour on three scroll bars and keeps a sample patch, and on request the numbers, in
 * step with them. The bars are the source of the colour: values(), colour() and code() read them
 * on each call. A bar's move runs showColour, which repaints the sample and then emits changed,
 * while setValues holds that signal back so that listeners hear of a three-bar change once.
 */
#include "ui/wizards/colourbars.h"

#include "core/base/ports/ui.h"
#include "ui/base/widgets/plainlabel.h"
#include "ui/wizards/coloursample.h"

#include <QGridLayout>
#include <QScrollBar>
#include <QSignalBlocker>

namespace qhtml {

namespace {

constexpr int MostComponent = 255;
const QString BarNames[] = {QStringLiteral("Red"), QStringLiteral("Green"), QStringLiteral("Blue")};
constexpr int BarColumn = 1;

QFont bold(QFont font)
{
    font.setBold(true);
    return font;
}

// The number beside a bar, in bold grey.
PlainLabel* valueLabel(const QString& name, QWidget* parent)
{
    auto* value = new PlainLabel(QStringLiteral("0"), parent);
    value->setObjectName(name + QStringLiteral("Value"));
    value->setFont(bold(value->font()));
    // Room for four digits in the bold font set above, so the grid doesn't shift as the value goes
    // from 0 to 255.
    value->setMinimumWidth(value->fontMetrics().horizontalAdvance(QStringLiteral("0000")));
    QPalette grey = value->palette();
    grey.setColor(QPalette::WindowText, Qt::darkGray);
    value->setPalette(grey);
    return value;
}

} // namespace

ColourBarsStyle numberedColourBars(int sampleSide)
{
    // The values follow the member order of ColourBarsStyle: labels, single step, page step, least
    // bar width, whether values show, sample side.
    return {{QStringLiteral("Red :"), QStringLiteral("Green :"), QStringLiteral("Blue :")}, 1, 15, 220, true, sampleSide};
}

ColourBarsStyle mixerColourBars(const QStringList& labels)
{
    return {labels, 5, 10, 160, false, 48};
}

ColourBars::ColourBars(const QString& name, const ColourBarsStyle& style, ColourNumber start, QWidget* parent)
    : QWidget(parent), m_sample(new ColourSample(start, this))
{
    setObjectName(name);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    const int parts[] = {redOf(start), greenOf(start), blueOf(start)};
    for (int row = 0; row < 3; ++row)
        m_bars[row] = addBar(*grid, row, name + BarNames[row], style.labels.value(row), style, parts[row]);
    m_sample->setObjectName(name + QStringLiteral("Sample"));
    m_sample->setFixedSize(style.sampleSide, style.sampleSide);
    // The sample spans the three bar rows. It would stand in column 2, but when values are shown
    // that column holds the numbers and the sample moves to 3.
    grid->addWidget(m_sample, 0, style.showsValues ? BarColumn + 2 : BarColumn + 1, 3, 1, Qt::AlignCenter);
    grid->setColumnStretch(BarColumn, 1);
    grid->setColumnMinimumWidth(BarColumn, style.barWidth);
}

ColourComponentValues ColourBars::values() const
{
    return {m_bars[0]->value(), m_bars[1]->value(), m_bars[2]->value()};
}

ColourNumber ColourBars::colour() const
{
    return colourNumber(m_bars[0]->value(), m_bars[1]->value(), m_bars[2]->value());
}

QString ColourBars::code() const
{
    return ColourCode(colour());
}

void ColourBars::setValues(const ColourComponentValues& values)
{
    {
        // Each setValue still reaches showColour and the number labels, but changed is held back;
        // otherwise listeners would see mixtures such as the new red with the old green and blue.
        const QSignalBlocker self(this);
        m_bars[0]->setValue(values.red);
        m_bars[1]->setValue(values.green);
        m_bars[2]->setValue(values.blue);
    }
    // Emits changed even when the bars already stood at these values, which no bar would report by
    // itself.
    showColour();
}

void ColourBars::setColour(ColourNumber colour)
{
    setValues(ColourComponents(colour));
}

void ColourBars::chooseColour(Ui& ui)
{
    if (const std::optional<ColourNumber> chosen = ui.pickColour(colour()))
        setColour(*chosen);
}

QScrollBar* ColourBars::addBar(QGridLayout& grid, int row, const QString& name, const QString& label, const ColourBarsStyle& style, int value)
{
    auto* bar = new QScrollBar(Qt::Horizontal, this);
    bar->setObjectName(name);
    bar->setRange(0, MostComponent);
    bar->setSingleStep(style.singleStep);
    bar->setPageStep(style.pageStep);
    // Set before the connection below: showColour reads all three bars, and during construction
    // the later ones don't exist yet.
    bar->setValue(value);
    connect(bar, &QScrollBar::valueChanged, this, &ColourBars::showColour);
    auto* caption = new PlainLabel(label, this);
    caption->setBuddy(bar);
    grid.addWidget(caption, row, 0);
    grid.addWidget(bar, row, BarColumn);
    if (style.showsValues) {
        PlainLabel* number = valueLabel(name, this);
        number->setNum(value);
        connect(bar, &QScrollBar::valueChanged, number, [number](int n) { number->setNum(n); });
        grid.addWidget(number, row, BarColumn + 1);
    }
    return bar;
}

void ColourBars::showColour()
{
    m_sample->setColour(colour());
    Q_EMIT changed();
}

} // namespace qhtml
