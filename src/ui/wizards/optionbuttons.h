#pragma once

#include <QStringList>
#include <QWidget>

class QButtonGroup;

namespace qhtml {

// A row (or column) of option buttons, one per name, of which at most one is chosen. The choice
// is the index of the chosen button in the names, -1 while none is.
class OptionButtons : public QWidget
{
    Q_OBJECT

public:
    OptionButtons(const QString& name, const QStringList& names, Qt::Orientation orientation, QWidget* parent);

    int chosen() const;
    void choose(int index);

Q_SIGNALS:
    // The person chose a button, or choose changed the choice.
    void changed(int index);

private:
    QButtonGroup* m_group;
};

} // namespace qhtml
