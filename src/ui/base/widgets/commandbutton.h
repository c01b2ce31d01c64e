#pragma once

#include <QPushButton>

namespace qhtml {

// A dialog's push button with an object name, which Enter in a field never presses behind the
// person's back.
inline QPushButton* commandButton(const QString& name, const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

} // namespace qhtml
