#pragma once

#include "core/base/text/colournumber.h"

#include <QFrame>

namespace qhtml {

class PlainLabel;

// A framed patch filled with one colour, or a text written in it; a click on it is a signal, for
// the dialogs where the sample chooses a colour too.
class ColourSample : public QFrame
{
    Q_OBJECT

public:
    ColourSample(ColourNumber colour, QWidget* parent = nullptr);
    ColourSample(ColourNumber colour, const QString& text, QWidget* parent);

    ColourNumber colour() const { return m_colour; }
    void setColour(ColourNumber colour);

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    ColourNumber m_colour = 0;
    PlainLabel* m_text = nullptr;
};

} // namespace qhtml
