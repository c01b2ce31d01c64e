#pragma once

#include "ui/base/widgets/plainlabel.h"

#include <QMouseEvent>

namespace qhtml {

// A label of the quick view's page; it reports a click (a press and a release on it).
class QuickViewLabel : public PlainLabel
{
    Q_OBJECT

public:
    using PlainLabel::PlainLabel;

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        PlainLabel::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            Q_EMIT clicked();
    }
};

} // namespace qhtml
