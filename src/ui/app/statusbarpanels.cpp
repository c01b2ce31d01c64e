/*
 * Fills the status bar with seven sunken labels and reports a mouse release on one of them as a
 * panel number. The order in which the constructor adds the labels fixes those numbers, and the
 * setters, the clock and the event filter all rely on it. A timer rewrites the date and time every
 * second.
 */
#include "ui/app/statusbarpanels.h"

#include "ui/base/widgets/plainlabel.h"
#include "ui/base/widgets/plaintext.h"

#include <QDateTime>
#include <QEvent>
#include <QLocale>
#include <QStatusBar>
#include <QTimer>

namespace qhtml {

namespace {
constexpr int ClockInterval = 1000;
}

StatusBarPanels::StatusBarPanels(QStatusBar& bar) : QObject(&bar), m_clock(new QTimer(this))
{
    // Adding, removing or moving a call here renumbers the panels after it. Stretch 1 lets panels
    // 2 and 3 share the spare width.
    addPanel(bar, 0, QStringLiteral("Page statistics"));
    addPanel(bar, 1, QStringLiteral("Project manager"));
    addPanel(bar, 1, QStringLiteral("About Quorbel HTML"));
    addPanel(bar, 0, QString())->setText(QStringLiteral("CAPS"));
    addPanel(bar, 0, QString())->setText(QStringLiteral("INS"));
    addPanel(bar, 0, QStringLiteral("Date and time settings"));
    addPanel(bar, 0, QStringLiteral("Date and time settings"));
    m_panels.first()->setMinimumWidth(90);
    setCapsLock(false);
    connect(m_clock, &QTimer::timeout, this, &StatusBarPanels::showClock);
    m_clock->start(ClockInterval);
    // The timer first fires after a full interval, so this fills panels 6 and 7 at once.
    showClock();
}

QLabel* StatusBarPanels::addPanel(QStatusBar& bar, int stretch, const QString& tip)
{
    auto* label = new PlainLabel(QString(), &bar);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setMargin(1);
    label->setToolTip(plainToolTip(tip));
    label->installEventFilter(this);
    bar.addPermanentWidget(label, stretch);
    m_panels.append(label);
    return label;
}

QLabel& StatusBarPanels::panel(int number) const
{
    // Numbers run from 1 to 7 but the list from 0: panel(4), the CAPS label, is at index 3.
    return *m_panels.at(number - 1);
}

void StatusBarPanels::setChangeState(const QString& text)
{
    panel(1).setText(text);
}

void StatusBarPanels::setFileName(const QString& text)
{
    panel(2).setText(text);
}

void StatusBarPanels::setCapsLock(bool on)
{
    // The text stays; only its greying shows the state.
    panel(4).setEnabled(on);
}

void StatusBarPanels::setOverwrite(bool on)
{
    panel(5).setText(on ? QStringLiteral("OVR") : QStringLiteral("INS"));
}

void StatusBarPanels::showClock()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale = QLocale::system();
    panel(6).setText(locale.toString(now.date(), QLocale::ShortFormat));
    panel(7).setText(locale.toString(now.time(), QLocale::ShortFormat));
}

bool StatusBarPanels::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        // An object that is not in the list gives index -1, hence number 0, and is not reported.
        const int number = int(m_panels.indexOf(static_cast<QLabel*>(watched))) + 1;
        if (number > 0)
            Q_EMIT panelClicked(number);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace qhtml
