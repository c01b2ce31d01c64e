#pragma once

#include "core/base/colournumber.h"

#include <QStringList>
#include <QWidget>

class QScrollBar;

namespace qhtml {

class ColourSample;

// A colour mixed on three scroll bars, red, green and blue from 0 to 255 (small step 5, large
// step 10), with a sample of it beside them. The bars are named after the widget: "TextRed",
// "TextGreen", "TextBlue" for the name "Text".
class ColourMixer : public QWidget
{
    Q_OBJECT

public:
    // The labels of the red, green and blue bars, in that order.
    ColourMixer(const QString& name, const QStringList& labels, ColourNumber start, QWidget* parent);

    ColourNumber colour() const;
    void setColour(ColourNumber colour);

Q_SIGNALS:
    // A bar moved; the sample shows the new colour.
    void changed(ColourNumber colour);

private:
    void showColour();

    QScrollBar* m_bars[3];
    ColourSample* m_sample;
};

} // namespace qhtml
