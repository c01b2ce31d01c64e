#include "ui/wizards/fieldboxes.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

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
    // What is typed stays a text of the field; it does not become an item.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(items);
    return box;
}

int selectedRow(const QListWidget& list)
{
    const QList<QListWidgetItem*> selected = list.selectedItems();
    return selected.isEmpty() ? -1 : list.row(selected.first());
}

} // namespace qhtml
