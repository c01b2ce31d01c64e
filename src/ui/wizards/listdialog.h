#pragma once

#include "core/wizards/listwizard.h"
#include "ui/wizards/wizarddialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;

namespace qhtml {

class OptionButtons;
class PlainLabel;

// "List Wizard": a numbered, bulleted, definition or plain list with a heading and the items the
// person enters one by one (or imported), optionally sorted.
class ListDialog : public WizardDialog
{
    Q_OBJECT

public:
    ListDialog(Editor& editor, ListKind kind, const QStringList& items, QWidget* parent = nullptr);

    ListFields fields() const;

private:
    QLayout* itemButtons();
    void showKind(int kind);
    void showItems();
    void addItem();
    void removeItem();
    void clearItems();
    bool sorted() const;

    OptionButtons* m_kind;
    QLineEdit* m_heading;
    PlainLabel* m_typeLabel;
    QComboBox* m_numberedType;
    QComboBox* m_bulletedType;
    PlainLabel* m_startLabel;
    QLineEdit* m_start;
    QCheckBox* m_sort;
    QListWidget* m_list;
    QLineEdit* m_newLine;
    ListItems m_items;
};

// Shows the list wizard for a kind of list and its first items; the list, or nothing when it was
// cancelled.
std::optional<QString> runListDialog(Editor& editor, ListKind kind, const QStringList& items, QWidget* parent);

} // namespace qhtml
