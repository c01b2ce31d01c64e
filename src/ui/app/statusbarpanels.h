#pragma once

#include <QObject>

class QLabel;
class QStatusBar;
class QTimer;

namespace qhtml {

// The status bar's panels: change state, file name, an empty panel (the About box), Caps Lock,
// Insert, date and time. A click on a panel reports its number (from 1).
class StatusBarPanels : public QObject
{
    Q_OBJECT

public:
    explicit StatusBarPanels(QStatusBar& bar);

    void setChangeState(const QString& text);
    void setFileName(const QString& text);
    // The keyboard states, as the latest key press showed them.
    void setCapsLock(bool on);
    void setOverwrite(bool on);
    QLabel& panel(int number) const;

Q_SIGNALS:
    void panelClicked(int number);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* addPanel(QStatusBar& bar, int stretch, const QString& tip);
    void showClock();

    QList<QLabel*> m_panels;
    QTimer* m_clock;
};

} // namespace qhtml
