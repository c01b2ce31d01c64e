#pragma once

#include <QString>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QListWidget;
class QWidget;

namespace qhtml {

// The controls most wizard fields are made of, named so that tests can find them.

// A text box.
QLineEdit* textBox(const QString& name, QWidget* parent);

// A list whose items can be chosen or any other text typed; it starts at its first item.
QComboBox* listWithFreeText(const QString& name, const QStringList& items, QWidget* parent);

// The row of a list the person selected, or -1. The current row alone, which a list sets when it
// takes the focus, is no choice.
int selectedRow(const QListWidget& list);

} // namespace qhtml
