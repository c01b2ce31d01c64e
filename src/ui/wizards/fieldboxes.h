#pragma once

#include <QString>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QWidget;

namespace qhtml {

// The controls most wizard fields are made of, named so that tests can find them.

// A text box.
QLineEdit* textBox(const QString& name, QWidget* parent);

// A list whose items can be chosen or any other text typed; it starts at its first item.
QComboBox* listWithFreeText(const QString& name, const QStringList& items, QWidget* parent);

} // namespace qhtml
