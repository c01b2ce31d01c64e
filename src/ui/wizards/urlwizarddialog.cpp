/*
 * Puts a URL together from a resource type and its parts, and returns it as text. Data flows one
 * way: a change to the type or a part runs rebuild(), which tidies the parts and overwrites the
 * URL field with BuildUrl's result. Typing in the URL field does not flow back into the parts, and
 * OK returns that field as it stands. A hand-edited URL is therefore kept until the next change to
 * a part.
 */
#include "ui/wizards/urlwizarddialog.h"

#include "core/base/commands/urlmanagerdialog.h"
#include "core/base/ports/editor.h"
#include "core/base/ports/ui.h"
#include "core/wizards/anchors.h"
#include "core/wizards/filebrowse.h"
#include "core/wizards/wizardframe.h"
#include "ui/base/widgets/plainlabel.h"
#include "ui/wizards/buttontexts.h"
#include "ui/wizards/fieldboxes.h"
#include "ui/wizards/urlbox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

namespace qhtml {

UrlWizardDialog::UrlWizardDialog(Editor& editor, const QString& url, QWidget* parent)
    : WizardDialog(editor, UrlWizardCaption, parent), m_types(new QListWidget(this)),
      m_firstLabel(new PlainLabel(firstPartLabel(NoResourceType), this)), m_server(textBox(QStringLiteral("Server"), this)),
      m_port(textBox(QStringLiteral("Port"), this)), m_directory(textBox(QStringLiteral("Dir"), this)),
      m_file(textBox(QStringLiteral("File"), this)), m_anchor(textBox(QStringLiteral("Anchor"), this)),
      m_url(new UrlBox(editor, QStringLiteral("Url"), UrlBox::Field::SavedUrls, this))
{
    setObjectName(QStringLiteral("URLcons"));
    m_types->setObjectName(QStringLiteral("Type"));
    m_types->addItems(UrlResourceTypes);
    // The row and the URL are set before connectParts() runs. Connected earlier, the row change
    // could run rebuild() and mark the dialog dirty before anything was entered.
    m_types->setCurrentRow(NoResourceType);
    // Keeps the list as narrow as its longest entry allows, leaving the width to the part fields.
    m_types->setMaximumWidth(m_types->sizeHintForColumn(0) + 2 * m_types->frameWidth() + 24);
    m_url->setText(url);
    m_url->addPickButton(QStringLiteral("..."), QStringLiteral("UrlBrowse"),
                         [&editor] { return BrowsePageLink(editor, FileUrlTitle); });

    auto* parts = new QHBoxLayout;
    parts->addWidget(m_types);
    parts->addLayout(partsGrid(), 1);
    auto* urlLabel = new PlainLabel(QStringLiteral("URL :"), this);
    urlLabel->setBuddy(m_url->field());
    auto* urlRow = new QHBoxLayout;
    urlRow->addWidget(urlLabel);
    urlRow->addWidget(m_url, 1);
    fieldsLayout().addLayout(parts, 1);
    fieldsLayout().addLayout(urlRow);

    addButton(ButtonText::Ok, [this] { finish({m_url->text(), QString()}); });
    addCancelButton();
    addHelpButton(HelpContext::UrlWizard);
    addButton(QStringLiteral("URL Manager"), [this] { openUrlManager(); });
    connectParts();
    m_server->setFocus();
    resize(600, sizeHint().height());
}

UrlFields UrlWizardDialog::fields() const
{
    return {m_types->currentRow(), m_server->text(), m_port->text(), m_directory->text(), m_file->text(),
            m_anchor->text()};
}

QLayout* UrlWizardDialog::partsGrid()
{
    auto* grid = new QGridLayout;
    const auto part = [this, grid](int row, QLabel* label, QLineEdit* box) {
        label->setBuddy(box);
        grid->addWidget(label, row, 0);
        grid->addWidget(box, row, 1);
        // Row 0 serves all types, under a changing label, and stays visible. The label and box of
        // rows 1 to 4 and the Local button, 2 * 4 + 1 = 9 widgets, are collected so that
        // showPathParts can hide them together.
        if (row > 0)
            m_pathParts << label << box;
    };
    part(0, m_firstLabel, m_server);
    part(1, new PlainLabel(QStringLiteral("Port :"), this), m_port);
    part(2, new PlainLabel(QStringLiteral("Dir :"), this), m_directory);
    part(3, new PlainLabel(QStringLiteral("File :"), this), m_file);
    part(4, new PlainLabel(QStringLiteral("Anchor :"), this), m_anchor);
    auto* local = new QPushButton(QStringLiteral("&Local"), this);
    local->setObjectName(QStringLiteral("Local"));
    local->setAutoDefault(false);
    connect(local, &QPushButton::clicked, this, &UrlWizardDialog::pickLocalAnchor);
    grid->addWidget(local, 4, 2);
    m_pathParts << local;
    grid->setRowStretch(5, 1);
    grid->setColumnStretch(1, 1);
    return grid;
}

void UrlWizardDialog::connectParts()
{
    connect(m_types, &QListWidget::currentRowChanged, this, &UrlWizardDialog::rebuild);
    for (QLineEdit* part : {m_server, m_port, m_directory, m_file, m_anchor})
        connect(part, &QLineEdit::textChanged, this, &UrlWizardDialog::rebuild);
    // Catches typing and picking in the URL field, which do not pass through rebuild().
    connect(m_url, &UrlBox::changed, this, &UrlWizardDialog::markDirty);
}

// The steps depend on their order: parts the type does not use are emptied and leading slashes are
// dropped before fields() is read, so BuildUrl sees only what the dialog then shows.
void UrlWizardDialog::rebuild()
{
    const int type = m_types->currentRow();
    m_firstLabel->setText(firstPartLabel(type));
    showPathParts(hasPath(type));
    dropDirectorySlashes();
    m_url->setText(BuildUrl(fields()));
    markDirty();
}

void UrlWizardDialog::showPathParts(bool shown)
{
    for (QWidget* part : m_pathParts)
        part->setVisible(shown);
    if (shown)
        return;
    // Hidden parts are emptied so that no unseen value gets into the URL; going back to a type
    // with a path shows them blank. The first field keeps its text. Signals are blocked because
    // each clear would otherwise call rebuild() again from inside rebuild().
    for (QLineEdit* part : {m_port, m_directory, m_file, m_anchor}) {
        const QSignalBlocker quiet(part);
        part->clear();
    }
}

// The directory field loses the slashes it starts with as they are typed.
void UrlWizardDialog::dropDirectorySlashes()
{
    const QString typed = m_directory->text();
    const QString directory = directoryPart(typed);
    if (directory == typed)
        return;
    // setText moves the caret to the end, so its place is worked out beforehand, shifted by the
    // characters lost. For "//a" with the caret at 3, two slashes go and it lands at 3 - 2 = 1.
    // With the caret at 0 before a single slash the sum is -1, which is raised to 0.
    const int cursor = m_directory->cursorPosition() - int(typed.size() - directory.size());
    const QSignalBlocker quiet(m_directory);
    m_directory->setText(directory);
    m_directory->setCursorPosition(std::max(0, cursor));
}

void UrlWizardDialog::pickLocalAnchor()
{
    // Setting the anchor field triggers rebuild(), so the URL follows by itself; with no place
    // picked, both stay as they were.
    if (const std::optional<QString> place = PickLocalAnchor(editor()))
        m_anchor->setText(anchorName(*place));
}

void UrlWizardDialog::openUrlManager()
{
    editor().ui.dialogs.run<Dialog::UrlManager>(editor());
    // The manager may have changed the saved URLs. The refill keeps the current text and sends no
    // signal, so this alone does not mark the wizard dirty.
    m_url->refillSavedUrls();
}

std::optional<QString> runUrlWizard(Editor& editor, const QString& url, QWidget* parent)
{
    UrlWizardDialog wizard(editor, url, parent);
    return wizard.runForText();
}

} // namespace qhtml
