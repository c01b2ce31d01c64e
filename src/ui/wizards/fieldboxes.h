#pragma once

#include <QString>
#include <QStringList>

class QComboBox;
class QFormLayout;
class QLayout;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

namespace qhtml {

// The controls most wizard fields are made of, named so that tests can find them.

// A text box.
QLineEdit* textBox(const QString& name, QWidget* parent);

// A list whose items can be chosen or any other text typed; it starts at its first item.
QComboBox* listWithFreeText(const QString& name, const QStringList& items, QWidget* parent);

// A list of fixed items; it starts at its first item.
QComboBox* fixedList(const QString& name, const QStringList& items, QWidget* parent);

// A button among a dialog's fields: Enter in a field never presses it.
QPushButton* fieldButton(const QString& text, const QString& name, QWidget* parent);

// A list with free text that starts empty, none of its items chosen.
QComboBox* emptyListWithFreeText(const QString& name, const QStringList& items, QWidget* parent);

// A row of a form: a plain-text label, the field's buddy, and the field.
void addFieldRow(QFormLayout& form, const QString& label, QWidget* field);
void addFieldRow(QFormLayout& form, const QString& label, QLayout* fields, QWidget* buddy);

// The row of a list the person selected, or -1. The current row alone, which a list sets when it
// takes the focus, is no choice.
int selectedRow(const QListWidget& list);

} // namespace qhtml
