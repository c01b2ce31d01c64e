#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;

namespace qhtml {

// The welcome tips shown at start-up: one tip at a time, and whether to show them next time.
class WelcomeTips : public QDialog
{
    Q_OBJECT

public:
    WelcomeTips(bool showAtStartup, QWidget* parent = nullptr);

    bool showAtStartup() const;

private:
    void showTip(int index);

    QLabel* m_tip;
    QCheckBox* m_showAtStartup;
    int m_index = 0;
};

} // namespace qhtml
