/*
 * Makes the named boxes, lists, buttons and labelled form rows that wizard dialogs are put
 * together from, and reads a list's selection. The makers hand back plain pointers, but each
 * widget belongs to the parent passed in and is deleted with it.
 */
#include "ui/wizards/fieldboxes.h"

#include "ui/base/widgets/plainlabel.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace qhtml {

QLineEdit* textBox(const QString& name, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    return box;
}

QComboBox* listWithFreeText(const QString& name, const QStringList& items, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    // What is typed stays a text of the field, as typed: it neither becomes an item nor is
    // completed to one ("unlimited" is not "Unlimited").
    box->setInsertPolicy(QComboBox::NoInsert);
    // Qt gives an editable combo box a completer of its own, so it is removed after setEditable,
    // not before.
    box->setCompleter(nullptr);
    box->addItems(items);
    return box;
}

QComboBox* fixedList(const QString& name, const QStringList& items, QWidget* parent)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->addItems(items);
    return list;
}

QPushButton* fieldButton(const QString& text, const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    // Inside a QDialog a push button is auto-default unless told otherwise.
    button->setAutoDefault(false);
    return button;
}

QComboBox* emptyListWithFreeText(const QString& name, const QStringList& items, QWidget* parent)
{
    QComboBox* box = listWithFreeText(name, items, parent);
    // Adding items to an empty box made the first one current; index -1 takes that back.
    box->setCurrentIndex(-1);
    box->setEditText(QString());
    return box;
}

void addFieldRow(QFormLayout& form, const QString& label, QWidget* field)
{
    // A form not yet installed in a widget has no parent widget; the label then gets its parent
    // when the layout is installed.
    auto* text = new PlainLabel(label, form.parentWidget());
    text->setBuddy(field);
    form.addRow(text, field);
}

void addFieldRow(QFormLayout& form, const QString& label, QLayout* fields, QWidget* buddy)
{
    auto* text = new PlainLabel(label, form.parentWidget());
    // A layout cannot take the focus, so the caller names the widget that the label's shortcut
    // goes to.
    text->setBuddy(buddy);
    form.addRow(text, fields);
}

int selectedRow(const QListWidget& list)
{
    const QList<QListWidgetItem*> selected = list.selectedItems();
    return selected.isEmpty() ? -1 : list.row(selected.first());
}

} // namespace qhtml
