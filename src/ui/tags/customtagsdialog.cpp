/*
 * Shows the custom tag table of the program state as a list and lets core functions work on it. A
 * button or double-click goes through change(), which hands core the editor and m_editing and then
 * rebuilds the list from the table. m_editing.selected tells core which row is meant, so it has to
 * follow the list's current row. OK and Cancel each end in their own core call before the dialog
 * closes.
 */
#include "ui/tags/customtagsdialog.h"

#include "core/base/ports/editor.h"
#include "core/base/program/programstate.h"
#include "ui/base/widgets/commandbutton.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QVBoxLayout>

namespace qhtml {

CustomTagsDialog::CustomTagsDialog(Editor& editor, QWidget* parent)
    : CentredDialog(parent), m_editor(editor), m_list(new QListWidget(this))
{
    setObjectName(QStringLiteral("Custom"));
    setWindowTitle(CustomTagsCaption);
    m_list->setObjectName(QStringLiteral("List1"));
    // The row is -1 while no line is current, also for a moment whenever the list is cleared.
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) { m_editing.selected = row; });
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this] { change(EditCustomTag); });

    QPushButton* add = commandButton(QStringLiteral("Add"), QStringLiteral("&Add A Tag"), this);
    QPushButton* edit = commandButton(QStringLiteral("Edit"), QStringLiteral("&Edit"), this);
    QPushButton* remove = commandButton(QStringLiteral("Delete"), QStringLiteral("&Delete"), this);
    QPushButton* ok = commandButton(QStringLiteral("OK"), QStringLiteral("&OK"), this);
    QPushButton* cancel = commandButton(QStringLiteral("Cancel"), QStringLiteral("&Cancel"), this);
    QPushButton* help = commandButton(QStringLiteral("Help"), QStringLiteral("&Help"), this);
    help->setEnabled(false);
    connect(add, &QPushButton::clicked, this, [this] { change(AddACustomTag); });
    connect(edit, &QPushButton::clicked, this, [this] { change(EditCustomTag); });
    connect(remove, &QPushButton::clicked, this, [this] { change(DeleteCustomTag); });
    // accept() does not pass through reject(), so OK never brings up the question of
    // CustomTagsCancel().
    connect(ok, &QPushButton::clicked, this, [this] {
        CustomTagsOk(m_editor);
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &CustomTagsDialog::reject);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {add, edit, remove, ok, cancel, help})
        buttons->addWidget(button);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);
    showTags();
    resize(560, 320);
}

// Escape and the close box come here too, so the changes are never left half kept.
void CustomTagsDialog::reject()
{
    // When core answers false the base call is skipped and the dialog stays open with its changes.
    if (CustomTagsCancel(m_editor, m_editing))
        CentredDialog::reject();
}

void CustomTagsDialog::change(void (*work)(Editor&, CustomTagsEditing&))
{
    work(m_editor, m_editing);
    showTags();
}

void CustomTagsDialog::showTags()
{
    // The copy is needed because clear() reports row -1, which the currentRowChanged handler
    // writes into m_editing. With row 2 selected, the field drops to -1 and the copy still brings
    // back 2.
    const int selected = m_editing.selected;
    m_list->clear();
    m_list->addItems(customTagListLines(m_editor.state.tagTables.custom));
    m_list->setCurrentRow(selected);
    // If the row is not in the new list, setCurrentRow() reports no change and the field would
    // keep the -1 left by clear().
    m_editing.selected = selected;
}

void runCustomTagsDialog(Editor& editor, QWidget* parent)
{
    CustomTagsDialog dialog(editor, parent);
    dialog.exec();
}

} // namespace qhtml
