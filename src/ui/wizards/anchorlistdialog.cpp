/*
 * Offers the page's anchors in a list and finishes with one text, taken either through
 * chosenAnchor() on OK or straight from the item double-clicked.
 */
#include "ui/wizards/anchorlistdialog.h"

#include "core/wizards/wizardframe.h"
#include "ui/wizards/buttontexts.h"
#include "ui/wizards/fieldboxes.h"

#include <QBoxLayout>
#include <QListWidget>

namespace qhtml {

AnchorListDialog::AnchorListDialog(Editor& editor, const QStringList& anchors, QWidget* parent)
    : WizardDialog(editor, AnchorListCaption, parent), m_anchors(new QListWidget(this))
{
    setObjectName(QStringLiteral("Internal"));
    m_anchors->setObjectName(QStringLiteral("Anchors"));
    m_anchors->addItems(anchors);
    fieldsLayout().addWidget(m_anchors, 1);

    // The anchors are copied into the handler, which runs after the constructor has returned. A
    // selected row is also the index in anchors, because addItems() keeps their order and the list
    // isn't sorted.
    addButton(ButtonText::Ok, [this, anchors] { finish({chosenAnchor(anchors, selectedRow(*m_anchors)), QString()}); });
    addCancelButton();
    addHelpButton(HelpContext::AnchorList);
    connect(m_anchors, &QListWidget::itemDoubleClicked, this,
            [this](const QListWidgetItem* item) { finish({item->text(), QString()}); });
    connect(m_anchors, &QListWidget::itemSelectionChanged, this, &AnchorListDialog::markDirty);
    resize(320, 300);
}

std::optional<QString> runAnchorList(Editor& editor, const QStringList& anchors, QWidget* parent)
{
    AnchorListDialog dialog(editor, anchors, parent);
    return dialog.runForText();
}

} // namespace qhtml
