#include "ui/managers/urlmanagerdialog.h"

#include "core/base/ports/editor.h"
#include "core/base/program/programstate.h"
#include "ui/base/widgets/plainlabel.h"
#include "ui/wizards/buttontexts.h"
#include "ui/wizards/fieldboxes.h"
#include "ui/wizards/urlbox.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace qhtml {

namespace {

// The URL box is green and the description box yellow, so the two are told apart at a glance.
const QColor UrlBoxColour(0xC8, 0xF0, 0xC8);
const QColor DescriptionBoxColour(0xFF, 0xFF, 0xC8);

// Changes two colours in a copy of the box's palette. The text is set to black along with the
// background, because the light text of a dark desktop theme would be hard to read on these pale
// colours.
void paintBox(QWidget& box, const QColor& colour)
{
    QPalette palette = box.palette();
    palette.setColor(QPalette::Base, colour);
    palette.setColor(QPalette::Text, Qt::black);
    box.setPalette(palette);
}

QPushButton* actionButton(const QString& text, const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    // Push buttons in a Qt dialog react to Enter by default. Enter in the URL or description box
    // adds the typed entry, and must not press one of these buttons as well.
    button->setAutoDefault(false);
    return button;
}

} // namespace

UrlManagerDialog::UrlManagerDialog(Editor& editor, QWidget* parent)
    : WizardDialog(editor, UrlManagerCaption, parent), m_list(new QListWidget(this)),
      m_url(new UrlBox(editor, QStringLiteral("Url"), UrlBox::Field::Text, this)),
      m_description(textBox(QStringLiteral("Description"), this))
{
    setObjectName(QStringLiteral("URLMNGR"));
    fieldsLayout().addWidget(storedUrls(), 1);
    fieldsLayout().addLayout(newEntry());
    // Copies the saved entries into the working list; additions and deletions are then made there
    // until store() hands the list over.
    addEntries(savedUrlEntries(editor.state.urls.saved));

    addButton(ButtonText::Ok, [this] { store(); });
    addCancelButton(UrlManagerCancelQuestion);
    addDisabledHelpButton();
    // Text typed but not yet added to the list marks the dialog as changed too.
    connect(m_url, &UrlBox::changed, this, &UrlManagerDialog::markDirty);
    connect(m_description, &QLineEdit::textChanged, this, &UrlManagerDialog::markDirty);
    resize(620, 460);
}

// m_list was created as a child of the dialog; the layout set on the frame moves it into the group
// box.
QWidget* UrlManagerDialog::storedUrls()
{
    auto* frame = new QGroupBox(QStringLiteral("Stored URL`s"), this);
    m_list->setObjectName(QStringLiteral("Urls"));
    auto* deleteButton = actionButton(QStringLiteral("&Delete"), QStringLiteral("Delete"), frame);
    auto* clearButton = actionButton(QStringLiteral("&Clear All"), QStringLiteral("ClearAll"), frame);
    connect(deleteButton, &QPushButton::clicked, this, &UrlManagerDialog::deleteSelected);
    connect(clearButton, &QPushButton::clicked, this, &UrlManagerDialog::clearAll);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(deleteButton);
    buttons->addWidget(clearButton);
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);
    return frame;
}

QLayout* UrlManagerDialog::newEntry()
{
    Editor& editor = this->editor();
    m_url->addUrlButton();
    m_url->addPickButton(QStringLiteral("..."), QStringLiteral("UrlBrowse"), [&editor] { return browseForFileUrl(editor.ui); });
    paintBox(*m_url->field(), UrlBoxColour);
    paintBox(*m_description, DescriptionBoxColour);
    auto* urlLabel = new PlainLabel(QStringLiteral("URL :"), this);
    urlLabel->setBuddy(m_url->field());
    auto* descriptionLabel = new PlainLabel(QStringLiteral("Description :"), this);
    descriptionLabel->setBuddy(m_description);
    auto* add = actionButton(QStringLiteral("&Add"), QStringLiteral("Add"), this);
    auto* import = actionButton(QStringLiteral("&Import a web page`s links or a bookmark file"), QStringLiteral("Import"), this);
    connect(add, &QPushButton::clicked, this, &UrlManagerDialog::addTypedEntry);
    connect(m_description, &QLineEdit::returnPressed, this, &UrlManagerDialog::addTypedEntry);
    connect(m_url, &UrlBox::returnPressed, this, &UrlManagerDialog::addTypedEntry);
    connect(import, &QPushButton::clicked, this, [this, &editor] { addEntries(importLinkFile(editor.ui, LimitsInEffect(editor.state))); });

    auto* grid = new QGridLayout;
    grid->addWidget(urlLabel, 0, 0);
    grid->addWidget(m_url, 0, 1);
    grid->addWidget(descriptionLabel, 1, 0);
    grid->addWidget(m_description, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(import);
    buttons->addStretch();
    grid->addLayout(buttons, 2, 1);
    return grid;
}

// Keeps row n of m_list in step with m_entries[n], which deleteSelected() relies on. Sorting the
// list widget alone would make it delete the wrong entry. Duplicates are kept as separate entries.
void UrlManagerDialog::addEntries(const UrlEntries& entries)
{
    for (const SavedUrl& entry : entries) {
        m_entries.append(entry);
        m_list->addItem(urlEntryText(entry));
    }
    if (!entries.isEmpty())
        markDirty();
}

void UrlManagerDialog::addTypedEntry()
{
    // The outer braces make a list and the inner ones its single entry, so typed text takes the
    // same path as an import.
    addEntries({{m_url->text(), m_description->text()}});
}

void UrlManagerDialog::deleteSelected()
{
    const int row = selectedRow(*m_list);
    // The row is tested first, so no question is asked when nothing is selected.
    if (row < 0 || !mayDeleteUrl(editor().ui))
        return;
    m_entries.removeAt(row);
    // takeItem() only detaches the item and leaves its ownership to the caller, hence the delete.
    // The same row number fits both lists because each still had the entry when it was removed.
    delete m_list->takeItem(row);
    markDirty();
}

void UrlManagerDialog::clearAll()
{
    if (!mayClearUrls(editor().ui))
        return;
    m_entries.clear();
    m_list->clear();
    markDirty();
}

void UrlManagerDialog::store()
{
    // Asks about text still in the two boxes, which is not part of m_entries. On false the dialog
    // stays open with the list and the text in place.
    if (mayDropTypedUrl(editor().ui, m_url->text(), m_description->text()))
        finish(StoreUrlEntries(editor(), m_entries));
}

DialogResult runUrlManager(Editor& editor, QWidget* parent)
{
    UrlManagerDialog manager(editor, parent);
    return manager.run();
}

} // namespace qhtml
