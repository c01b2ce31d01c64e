#include "ui/wizards/listdialog.h"

#include "core/base/ports/editor.h"
#include "core/base/ports/ui.h"
#include "core/base/program/programstate.h"
#include "core/wizards/wizardframe.h"
#include "ui/base/widgets/plainlabel.h"
#include "ui/wizards/buttontexts.h"
#include "ui/wizards/fieldboxes.h"
#include "ui/wizards/optionbuttons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

namespace qhtml {

ListDialog::ListDialog(Editor& editor, ListKind kind, const QStringList& items, QWidget* parent)
    : WizardDialog(editor, ListWizardCaption, parent),
      m_kind(new OptionButtons(QStringLiteral("Kind"), ListKindNames, Qt::Vertical, this)),
      m_heading(textBox(QStringLiteral("Heading"), this)), m_typeLabel(new PlainLabel(QStringLiteral("Type :"), this)),
      m_numberedType(fixedList(QStringLiteral("NumberedType"), NumberedListTypes, this)),
      m_bulletedType(fixedList(QStringLiteral("BulletedType"), BulletedListTypes, this)),
      m_startLabel(new PlainLabel(QStringLiteral("Start # :"), this)), m_start(textBox(QStringLiteral("Start"), this)),
      m_sort(new QCheckBox(QStringLiteral("Sort List ?"), this)), m_list(new QListWidget(this)),
      m_newLine(textBox(QStringLiteral("NewLine"), this)), m_items(items)
{
    setObjectName(QStringLiteral("listwiz"));
    for (QComboBox* type : {m_numberedType, m_bulletedType}) {
        // As wide as its longest item while none is chosen.
        qsizetype longest = 0;
        for (int row = 0; row < type->count(); ++row)
            longest = std::max(longest, type->itemText(row).size());
        // With this policy the width comes from the minimum contents length and not from the
        // current item. Where the longest items have 4 and 11 characters, the box allows for 11
        // and keeps that width.
        type->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        type->setMinimumContentsLength(int(longest));
        type->setCurrentIndex(NoListType);
    }
    m_sort->setObjectName(QStringLiteral("SortList"));
    m_list->setObjectName(QStringLiteral("Items"));
    m_startLabel->setBuddy(m_start);
    auto* headingLabel = new PlainLabel(QStringLiteral("Heading :"), this);
    headingLabel->setBuddy(m_heading);
    auto* newLineLabel = new PlainLabel(QStringLiteral("New Line :"), this);
    newLineLabel->setBuddy(m_newLine);

    auto* grid = new QGridLayout;
    grid->addWidget(m_kind, 0, 0, 4, 1, Qt::AlignTop);
    grid->addWidget(headingLabel, 0, 1);
    grid->addWidget(m_heading, 0, 2, 1, 3);
    grid->addWidget(m_typeLabel, 1, 1);
    // Both type lists share one grid cell, which works because showKind shows at most one of them.
    grid->addWidget(m_numberedType, 1, 2);
    grid->addWidget(m_bulletedType, 1, 2);
    grid->addWidget(m_startLabel, 1, 3);
    grid->addWidget(m_start, 1, 4);
    grid->addWidget(m_sort, 2, 1, 1, 4);
    grid->setColumnStretch(2, 1);
    auto* newLine = new QHBoxLayout;
    newLine->addWidget(newLineLabel);
    newLine->addWidget(m_newLine, 1);
    fieldsLayout().addLayout(grid);
    fieldsLayout().addWidget(m_list, 1);
    fieldsLayout().addLayout(newLine);
    fieldsLayout().addLayout(itemButtons());

    // The fields and the tag case setting are read at each press, so edits made since the last
    // preview count.
    const BuildText build = [this] {
        return TagPair{BuildList(fields(), this->editor().state.settings.UppercaseTags), QString()};
    };
    addOkButton(build, ButtonText::Ok);
    addPreviewButton(build);
    // Quick keeps its place in the button row but has an empty action and is disabled.
    addButton(ButtonText::Quick, {})->setEnabled(false);
    addHelpButton(HelpContext::ListWizard);
    addCancelButton(ListCancelQuestion);

    // ListKind counts from 1 and the option buttons from 0, so kind 2 is button 1; fields() adds
    // the 1 back. showKind and showItems are called by hand because the signals are not connected
    // yet.
    m_kind->choose(int(kind) - 1);
    showKind(int(kind) - 1);
    showItems();
    connect(m_kind, &OptionButtons::changed, this, &ListDialog::showKind);
    connect(m_sort, &QCheckBox::toggled, this, [this] {
        showItems();
        markDirty();
    });
    for (QLineEdit* box : {m_heading, m_start, m_newLine})
        connect(box, &QLineEdit::textChanged, this, &ListDialog::markDirty);
    connect(m_bulletedType, &QComboBox::currentIndexChanged, this, &ListDialog::markDirty);
    connect(m_newLine, &QLineEdit::returnPressed, this, &ListDialog::addItem);
    resize(560, 460);
}

QLayout* ListDialog::itemButtons()
{
    auto* row = new QHBoxLayout;
    // Each caption is paired with the member function it runs, so the loop can wire all the
    // buttons alike.
    const std::pair<QString, void (ListDialog::*)()> buttons[] = {{QStringLiteral("&Add to list"), &ListDialog::addItem},
                                                                  {QStringLiteral("&Remove from list"), &ListDialog::removeItem},
                                                                  {QStringLiteral("Clear All"), &ListDialog::clearItems}};
    for (const auto& [text, action] : buttons) {
        QPushButton* button = fieldButton(text, QString(), this);
        connect(button, &QPushButton::clicked, this, action);
        row->addWidget(button);
    }
    row->addStretch();
    return row;
}

// Takes a button number, not a ListKind. For a kind that is neither numbered nor bulleted, the
// type label, both type lists and the start box with its label are all hidden.
void ListDialog::showKind(int kind)
{
    const bool numbered = kind == int(ListKind::Numbered) - 1;
    const bool bulleted = kind == int(ListKind::Bulleted) - 1;
    m_typeLabel->setVisible(numbered || bulleted);
    m_numberedType->setVisible(numbered);
    m_bulletedType->setVisible(bulleted);
    m_startLabel->setVisible(numbered);
    m_start->setVisible(numbered);
}

bool ListDialog::sorted() const
{
    return m_sort->isChecked();
}

void ListDialog::showItems()
{
    // addItems appends, so the old rows must go first; the selection goes with them.
    m_list->clear();
    m_list->addItems(m_items.show(sorted()));
}

void ListDialog::addItem()
{
    const QString item = m_newLine->text();
    // An empty line adds nothing, and the list is not redrawn.
    if (item.isEmpty())
        return;
    m_items.add(item);
    // In sorted order the new item may belong anywhere, so the whole list is shown again instead
    // of one row being appended.
    showItems();
    m_newLine->clear();
    m_newLine->setFocus();
}

void ListDialog::removeItem()
{
    const int row = selectedRow(*m_list);
    // The row is tested first, so without a selection no question is asked.
    if (row < 0
        || editor().ui.message(RemoveItemQuestion, MessageIcon::Question, MessageButtons::YesNo, CancelQuestionCaption)
            != Answer::Yes)
        return;
    // The row was counted in the order on display, so sorted() goes along: if b and then a were
    // added and sorting shows a first, row 0 means a.
    m_items.remove(row, sorted());
    // takeItem hands the item over to the caller, so it must be deleted here. The other rows keep
    // their order, and no refill is needed.
    delete m_list->takeItem(row);
}

// Asks even when the list is empty; an answer other than Yes leaves both m_items and the widget as
// they were.
void ListDialog::clearItems()
{
    if (editor().ui.message(ClearListQuestion, MessageIcon::Question, MessageButtons::YesNo, CancelQuestionCaption)
        != Answer::Yes)
        return;
    m_items.clear();
    m_list->clear();
}

// Both type indexes and the start text are passed on whatever the kind, even when their inputs are
// hidden. The items go out in the order on display.
ListFields ListDialog::fields() const
{
    ListFields fields;
    fields.kind = ListKind(m_kind->chosen() + 1);
    fields.heading = m_heading->text();
    fields.numberedType = m_numberedType->currentIndex();
    fields.bulletedType = m_bulletedType->currentIndex();
    fields.start = m_start->text();
    fields.items = m_items.shown(sorted());
    return fields;
}

std::optional<QString> runListDialog(Editor& editor, ListKind kind, const QStringList& items, QWidget* parent)
{
    ListDialog dialog(editor, kind, items, parent);
    return dialog.runForText();
}

} // namespace qhtml
