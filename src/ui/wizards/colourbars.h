#pragma once

#include "core/base/text/colourcodes.h"

#include <QStringList>
#include <QWidget>

class QGridLayout;
class QScrollBar;

namespace qhtml {

class ColourSample;
class Ui;

// How a dialog's colour bars look and move.
struct ColourBarsStyle
{
    QStringList labels; // of the red, green and blue bars, in that order
    int singleStep = 1;
    int pageStep = 1;
    int barWidth = 0;
    bool showsValues = false; // each bar's value beside it
    int sampleSide = 0;       // the sample of the colour beside the bars
};

// The bars of the colour code dialog, the document wizard and the tag editor: "Red :", "Green :"
// and "Blue :" in steps of 1 and 15, each with its value beside it.
ColourBarsStyle numberedColourBars(int sampleSide);
// The bars of the marquee and font wizards: steps of 5 and 10, no values.
ColourBarsStyle mixerColourBars(const QStringList& labels);

// A colour mixed on three scroll bars, red, green and blue from 0 to 255, with a sample of it
// beside them. Everything is named after the widget: for the name "Text" the bars are "TextRed",
// "TextGreen" and "TextBlue", their values "TextRedValue" ..., the sample "TextSample".
class ColourBars : public QWidget
{
    Q_OBJECT

public:
    ColourBars(const QString& name, const ColourBarsStyle& style, ColourNumber start, QWidget* parent);

    ColourComponentValues values() const;
    // The colour on the bars, and its HTML colour code.
    ColourNumber colour() const;
    QString code() const;
    // Sets all three bars; changed comes once afterwards.
    void setValues(const ColourComponentValues& values);
    void setColour(ColourNumber colour);
    // The colour dialog, starting from the bars' colour: a colour chosen moves the bars.
    void chooseColour(Ui& ui);
    ColourSample& sample() const { return *m_sample; }

Q_SIGNALS:
    // A bar moved; the sample shows the new colour.
    void changed();

private:
    QScrollBar* addBar(QGridLayout& grid, int row, const QString& name, const QString& label, const ColourBarsStyle& style, int value);
    void showColour();

    QScrollBar* m_bars[3];
    ColourSample* m_sample;
};

} // namespace qhtml
