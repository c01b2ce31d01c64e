/*
 * Mixes a colour on three scroll bars and keeps no other copy of it: every reading takes the bars'
 * present values. A bar moved by the user updates its own value label and then sends changed.
 * Colours set from code go through setValues, which moves the bars silently, refreshes the labels
 * and sends changed once.
 */
#include "ui/wizards/colourbars.h"

#include "core/base/ui.h"
#include "ui/base/plainlabel.h"

#include <QGridLayout>
#include <QScrollBar>
#include <QSignalBlocker>

namespace qhtml {

namespace {

constexpr int MostComponent = 255;
constexpr int LargeStep = 15;
constexpr int BarWidth = 220;

QFont bold(QFont font)
{
    font.setBold(true);
    return font;
}

} // namespace

ColourBars::ColourBars(QWidget* parent) : QWidget(parent), m_grid(new QGridLayout(this))
{
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_red = addBar(0, QStringLiteral("Red :"), QStringLiteral("Red"));
    m_green = addBar(1, QStringLiteral("Green :"), QStringLiteral("Green"));
    m_blue = addBar(2, QStringLiteral("Blue :"), QStringLiteral("Blue"));
    m_grid->setColumnStretch(1, 1);
    m_grid->setColumnMinimumWidth(1, BarWidth);
}

ColourComponentValues ColourBars::values() const
{
    return {m_red->value(), m_green->value(), m_blue->value()};
}

ColourNumber ColourBars::colour() const
{
    return colourNumber(m_red->value(), m_green->value(), m_blue->value());
}

QString ColourBars::code() const
{
    return ColourCode(colour());
}

// When pickColour gives no colour, the bars stay as they are and changed is not sent.
void ColourBars::chooseColour(Ui& ui)
{
    if (const std::optional<ColourNumber> chosen = ui.pickColour(colour()))
        setValues(ColourComponents(*chosen));
}

// changed comes even when the values equal those on the bars, so a caller can rely on it to
// refresh. Without the blockers, going from black to white would send changed three times, with
// 255, 0, 0 and 255, 255, 0 on the way.
void ColourBars::setValues(const ColourComponentValues& values)
{
    {
        const QSignalBlocker red(m_red);
        const QSignalBlocker green(m_green);
        const QSignalBlocker blue(m_blue);
        m_red->setValue(values.red);
        m_green->setValue(values.green);
        m_blue->setValue(values.blue);
    }
    {
        // The value labels follow the bars; the colour changed once.
        const QSignalBlocker self(this);
        // The blocked bars sent nothing, so their signal is sent by hand for the labels; the block
        // on this widget holds back changed, which is connected to the same signal.
        for (QScrollBar* bar : {m_red, m_green, m_blue})
            Q_EMIT bar->valueChanged(bar->value());
    }
    Q_EMIT changed();
}

QScrollBar* ColourBars::addBar(int row, const QString& label, const QString& name)
{
    auto* bar = new QScrollBar(Qt::Horizontal, this);
    bar->setObjectName(name);
    bar->setRange(0, MostComponent);
    bar->setSingleStep(1);
    bar->setPageStep(LargeStep);
    auto* value = new PlainLabel(QStringLiteral("0"), this);
    value->setObjectName(name + QStringLiteral("Value"));
    value->setFont(bold(value->font()));
    value->setMinimumWidth(value->fontMetrics().horizontalAdvance(QStringLiteral("0000")));
    QPalette grey = value->palette();
    grey.setColor(QPalette::WindowText, Qt::darkGray);
    value->setPalette(grey);
    connect(bar, &QScrollBar::valueChanged, value, [value](int number) { value->setNum(number); });
    connect(bar, &QScrollBar::valueChanged, this, &ColourBars::changed);
    m_grid->addWidget(new PlainLabel(label, this), row, 0);
    m_grid->addWidget(bar, row, 1);
    m_grid->addWidget(value, row, 2);
    return bar;
}

} // namespace qhtml
