/*
 * Wraps an exclusive button group whose ids are the positions in the given names, so callers deal
 * in plain indexes.
 */
#include "ui/wizards/optionbuttons.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QRadioButton>

namespace qhtml {

OptionButtons::OptionButtons(const QString& name, const QStringList& names, Qt::Orientation orientation,
                             QWidget* parent)
    : QWidget(parent), m_group(new QButtonGroup(this))
{
    setObjectName(name);
    auto* layout = new QBoxLayout(orientation == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this);
    layout->setContentsMargins(0, 0, 0, 0);
    for (int index = 0; index < names.size(); ++index) {
        auto* button = new QRadioButton(names.at(index), this);
        m_group->addButton(button, index);
        layout->addWidget(button);
    }
    layout->addStretch();
    // A change toggles two buttons, the old one off and the new one on. Passing on only the second
    // gives one signal per change.
    connect(m_group, &QButtonGroup::idToggled, this, [this](int index, bool checked) {
        if (checked)
            Q_EMIT changed(index);
    });
}

int OptionButtons::chosen() const
{
    return m_group->checkedId();
}

void OptionButtons::choose(int index)
{
    // An index without a button is ignored and the present choice stays.
    if (QAbstractButton* button = m_group->button(index))
        button->setChecked(true);
}

} // namespace qhtml
