#pragma once

#include "core/base/colourcodes.h"

#include <QWidget>

class QGridLayout;
class QScrollBar;

namespace qhtml {

class Ui;

// The three scroll bars "Red :", "Green :" and "Blue :" (0 to 255, large step 15), each with its
// value beside it, with which the colour dialogs mix a colour. The bars are named "Red", "Green"
// and "Blue", their values "RedValue", "GreenValue" and "BlueValue".
class ColourBars : public QWidget
{
    Q_OBJECT

public:
    explicit ColourBars(QWidget* parent = nullptr);

    ColourComponentValues values() const;
    // The colour on the bars, and its HTML colour code.
    ColourNumber colour() const;
    QString code() const;
    // The colour dialog, starting from the bars' colour: a colour chosen moves the bars.
    void chooseColour(Ui& ui);
    // Sets all three bars; changed comes once afterwards.
    void setValues(const ColourComponentValues& values);
    // The grid, for a sample beside the bars.
    QGridLayout& grid() const { return *m_grid; }

Q_SIGNALS:
    void changed();

private:
    QScrollBar* addBar(int row, const QString& label, const QString& name);

    QGridLayout* m_grid;
    QScrollBar* m_red;
    QScrollBar* m_green;
    QScrollBar* m_blue;
};

} // namespace qhtml
