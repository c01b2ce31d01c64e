/*
 * Walks the user through numbered stages that collect the contents of a home page, then merges
 * them into a template file. The stages are pages of one stacked widget, all created up front, so
 * moving back and forth keeps what was entered. showStage is the single place that switches pages
 * and brings the shared buttons into line with them. A template is first read when clicked, to
 * show its header and prove it readable; the path is then carried forward by Next, and finishPage
 * reads the file again to build the page from fields().
 */
#include "ui/wizards/homepagewizarddialog.h"

#include "core/base/ports/editor.h"
#include "core/base/ports/ui.h"
#include "core/base/program/programstate.h"
#include "core/wizards/filebrowse.h"
#include "core/wizards/wizardframe.h"
#include "ui/base/widgets/plainlabel.h"
#include "ui/wizards/buttontexts.h"
#include "ui/wizards/fieldboxes.h"
#include "ui/wizards/urlbox.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>

namespace qhtml {

namespace {

const QString CentreText = QStringLiteral("Centre on web page");
const std::array<QString, 3> HeaderLabels = {QStringLiteral("Title :"), QStringLiteral("Author :"),
                                             QStringLiteral("Notes :")};
const std::array<QString, 3> HeaderNames = {QStringLiteral("TemplateTitle"), QStringLiteral("TemplateAuthor"),
                                            QStringLiteral("TemplateNotes")};

// The texts of the stage buttons: the first stage writes them in mixed case, the others in capitals.
QString stageText(const QString& text, int stage)
{
    // The mnemonic mark survives the change of case: "&Back" becomes "&BACK", so the keyboard
    // shortcut is the same on every stage.
    return stage == 1 ? text : text.toUpper();
}

QString folderText(const QString& folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

} // namespace

HomePageWizardDialog::HomePageWizardDialog(Editor& editor, QWidget* parent)
    : WizardDialog(editor, HomePageWizardCaption, parent), m_stages(new QStackedWidget(this))
{
    setObjectName(QStringLiteral("Homewiz"));
    // Each stage must be added before the next is made, because newStage takes its number from how
    // many are in the stack. The order here is also the order in which Back and Next visit them.
    m_stages->addWidget(templateStage());
    m_stages->addWidget(headingStage());
    m_stages->addWidget(picturesStage());
    m_stages->addWidget(textStage());
    m_stages->addWidget(linksStage());
    m_stages->addWidget(authorStage());
    fieldsLayout().addWidget(m_stages);

    m_help = addHelpButton(HelpContext::HomePageWizard);
    // Cancel goes through cancelStage, as Escape does, so that both follow the same rule about
    // asking first.
    m_cancel = addButton(ButtonText::Cancel, [this] { cancelStage(); });
    // Cannot step below stage 1, because showStage disables Back there.
    m_back = addButton(QStringLiteral("&Back"), [this] { showStage(stage() - 1); });
    m_next = addButton(QStringLiteral("&Next"), [this] {
        // The template is settled on leaving the first stage. Next is enabled there only once a
        // template has been read, so m_template is not empty on later stages. Going back and
        // choosing another one replaces it on the next step forward.
        if (stage() == 1)
            m_template = m_chosenTemplate;
        showStage(stage() + 1);
    });
    m_finished = addButton(QStringLiteral("&Finished"), [this] { finishPage(); });

    const AppSettings& settings = editor.state.settings;
    m_author->setText(settings.UserFullName);
    m_email->setText(settings.UserEmail);
    m_templates->addItems(homePageTemplates(settings.HomeWizardsFolder));
    // Needs the buttons made above, as it sets their texts and enables or disables them. No
    // template has been chosen yet, so Next starts disabled.
    showStage(1);
    resize(680, sizeHint().height());
}

QGroupBox* HomePageWizardDialog::newStage()
{
    // Numbers the stage one past those already in the stack: with two added, the new one is titled
    // "Stage 3/..." and named "Stage3". The caller, not this method, fills it, and the constructor
    // adds it to the stack.
    auto* stage = new QGroupBox(QStringLiteral("Stage %1/%2").arg(m_stages->count() + 1).arg(HomePageStageCount), this);
    stage->setObjectName(QStringLiteral("Stage%1").arg(m_stages->count() + 1));
    return stage;
}

QCheckBox* HomePageWizardDialog::centreBox(const QString& name, QWidget* parent)
{
    auto* box = new QCheckBox(CentreText, parent);
    box->setObjectName(name);
    // clicked is sent for user actions and not for setChecked, so a box set by code would not mark
    // the dialog as changed.
    connect(box, &QCheckBox::clicked, this, &HomePageWizardDialog::markDirty);
    return box;
}

QWidget* HomePageWizardDialog::templateStage()
{
    QGroupBox* stage = newStage();
    auto* layout = new QVBoxLayout(stage);
    m_templates = new QListWidget(stage);
    m_templates->setObjectName(QStringLiteral("Templates"));
    layout->addWidget(m_templates, 1);
    auto* header = new QFormLayout;
    for (std::size_t i = 0; i < m_header.size(); ++i) {
        // The labels stay empty until chooseTemplate has read a template and fills them by the
        // same index: title, author, notes.
        m_header[i] = new PlainLabel(QString(), stage);
        m_header[i]->setObjectName(HeaderNames[i]);
        header->addRow(new PlainLabel(HeaderLabels[i], stage), m_header[i]);
    }
    layout->addLayout(header);
    connect(m_templates, &QListWidget::itemClicked, this, &HomePageWizardDialog::chooseTemplate);
    return stage;
}

QWidget* HomePageWizardDialog::headingStage()
{
    QGroupBox* stage = newStage();
    auto* layout = new QFormLayout(stage);
    m_title = textBox(QStringLiteral("PageTitle"), stage);
    m_heading = textBox(QStringLiteral("Heading"), stage);
    m_centreHeading = centreBox(QStringLiteral("CentreHeading"), stage);
    layout->addRow(new PlainLabel(QStringLiteral("Web Page Title"), stage), m_title);
    layout->addRow(new PlainLabel(QStringLiteral("Web Page Heading"), stage), m_heading);
    layout->addRow(QString(), m_centreHeading);
    for (QLineEdit* box : {m_title, m_heading})
        connect(box, &QLineEdit::textChanged, this, &HomePageWizardDialog::markDirty);
    return stage;
}

QWidget* HomePageWizardDialog::picturesStage()
{
    QGroupBox* stage = newStage();
    auto* layout = new QFormLayout(stage);
    m_background = new UrlBox(editor(), QStringLiteral("Background"), UrlBox::Field::Text, stage);
    m_picture = new UrlBox(editor(), QStringLiteral("Picture"), UrlBox::Field::Text, stage);
    // Both boxes get the same buttons. Each browse button's name is "Browse" followed by its
    // field's own object name, which keeps the two apart.
    for (UrlBox* box : {m_background, m_picture}) {
        box->addUrlButton();
        box->addPictureButton(QStringLiteral("..."), QStringLiteral("Browse") + box->field()->objectName());
        connect(box, &UrlBox::changed, this, &HomePageWizardDialog::markDirty);
    }
    m_centrePicture = centreBox(QStringLiteral("CentrePicture"), stage);
    layout->addRow(new PlainLabel(QStringLiteral("Background Wallpaper"), stage), m_background);
    layout->addRow(new PlainLabel(QStringLiteral("Picture / Logo"), stage), m_picture);
    layout->addRow(QString(), m_centrePicture);
    return stage;
}

QWidget* HomePageWizardDialog::textStage()
{
    QGroupBox* stage = newStage();
    auto* layout = new QVBoxLayout(stage);
    m_text = new QPlainTextEdit(stage);
    m_text->setObjectName(QStringLiteral("PageText"));
    m_centreText = centreBox(QStringLiteral("CentreText"), stage);
    layout->addWidget(new PlainLabel(QStringLiteral("Text to include on page"), stage));
    layout->addWidget(m_text, 1);
    layout->addWidget(m_centreText);
    connect(m_text, &QPlainTextEdit::textChanged, this, &HomePageWizardDialog::markDirty);
    return stage;
}

QWidget* HomePageWizardDialog::linksStage()
{
    QGroupBox* stage = newStage();
    auto* layout = new QVBoxLayout(stage);
    // The arrays count from 0, while captions and object names count from 1: m_linkTexts[0] is
    // "LinkText1" in the group "Link 1".
    for (int i = 0; i < HomePageLinkCount; ++i) {
        const QString number = QString::number(i + 1);
        auto* link = new QGroupBox(QStringLiteral("Link ") + number, stage);
        auto* form = new QFormLayout(link);
        m_linkTexts[i] = textBox(QStringLiteral("LinkText") + number, link);
        m_linkUrls[i] = new UrlBox(editor(), QStringLiteral("LinkUrl") + number, UrlBox::Field::Text, link);
        m_linkUrls[i]->addUrlButton();
        m_linkUrls[i]->addPickButton(QStringLiteral("..."), QStringLiteral("BrowseLink") + number,
                                     [this] { return BrowsePageLink(editor(), LinkToFileTitle); });
        form->addRow(new PlainLabel(QStringLiteral("Text :"), link), m_linkTexts[i]);
        form->addRow(new PlainLabel(QStringLiteral("URL :"), link), m_linkUrls[i]);
        layout->addWidget(link);
        connect(m_linkTexts[i], &QLineEdit::textChanged, this, &HomePageWizardDialog::markDirty);
        connect(m_linkUrls[i], &UrlBox::changed, this, &HomePageWizardDialog::markDirty);
    }
    m_centreLinks = centreBox(QStringLiteral("CentreLinks"), stage);
    layout->addWidget(m_centreLinks);
    return stage;
}

QWidget* HomePageWizardDialog::authorStage()
{
    QGroupBox* stage = newStage();
    auto* layout = new QFormLayout(stage);
    m_author = textBox(QStringLiteral("Author"), stage);
    m_email = textBox(QStringLiteral("Email"), stage);
    m_centreAuthor = centreBox(QStringLiteral("CentreAuthor"), stage);
    m_updated = new QCheckBox(QStringLiteral("Updated Time and Date"), stage);
    m_updated->setObjectName(QStringLiteral("Updated"));
    connect(m_updated, &QCheckBox::clicked, this, &HomePageWizardDialog::markDirty);
    layout->addRow(new PlainLabel(QStringLiteral("Author/Company"), stage), m_author);
    layout->addRow(new PlainLabel(QStringLiteral("Your E-Mail Address"), stage), m_email);
    layout->addRow(QString(), m_centreAuthor);
    layout->addRow(QString(), m_updated);
    for (QLineEdit* box : {m_author, m_email})
        connect(box, &QLineEdit::textChanged, this, &HomePageWizardDialog::markDirty);
    return stage;
}

int HomePageWizardDialog::stage() const
{
    // The stack counts pages from 0 and the wizard counts stages from 1; showStage does the
    // reverse conversion.
    return m_stages->currentIndex() + 1;
}

void HomePageWizardDialog::showStage(int stage)
{
    m_stages->setCurrentIndex(stage - 1);
    m_help->setVisible(stage == 1);
    m_cancel->setText(stageText(ButtonText::Cancel, stage));
    m_back->setText(stageText(QStringLiteral("&Back"), stage));
    m_next->setText(stageText(QStringLiteral("&Next"), stage));
    m_finished->setText(stageText(QStringLiteral("&Finished"), stage));
    m_back->setEnabled(stage > 1);
    // The last stage has nothing after it, and the first needs a template that could be read. So
    // stage 1 without a template gives false, stage 1 with one gives true, and the stages between
    // are open whatever their fields hold.
    m_next->setEnabled(stage < HomePageStageCount && (stage > 1 || !m_chosenTemplate.isEmpty()));
    // Finishing is possible from the last stage alone, which can be reached only through the
    // first, where the template is taken.
    m_finished->setEnabled(stage == HomePageStageCount);
}

void HomePageWizardDialog::chooseTemplate()
{
    const int row = selectedRow(*m_templates);
    // Without a selected row there is nothing to read, and an earlier choice stays in force.
    if (row < 0)
        return;
    const QString path = folderText(editor().state.settings.HomeWizardsFolder) + m_templates->item(row)->text();
    std::optional<QString> page;
    {
        // The block ends the busy cursor's life before the message below can appear, so the user
        // does not face a message box with a waiting cursor.
        BusyCursor busy(editor().ui);
        page = readHomePageTemplate(path);
    }
    // On failure nothing is changed: the header shown, the chosen path and the state of Next
    // remain those of the last template read successfully, if there was one.
    if (!page) {
        editor().ui.message(CantOpenTemplateMessage);
        return;
    }
    const TemplateHeader header = templateHeader(*page);
    m_header[0]->setText(header.title);
    m_header[1]->setText(header.author);
    m_header[2]->setText(header.notes);
    // Set only after a successful read. showStage tests this path when the user comes back to the
    // first stage, so Next is then enabled again.
    m_chosenTemplate = path;
    // Enabled directly, since the stage itself does not change and showStage is not called.
    m_next->setEnabled(true);
}

void HomePageWizardDialog::cancelStage()
{
    // On the last stage the dialog closes without a question, as the first test already decides
    // it. On the others wizardMayCancel decides, given whether anything was changed.
    if (stage() == HomePageStageCount || wizardMayCancel(editor().ui, wizardDirty(), HomePageCancelQuestion))
        reject();
}

void HomePageWizardDialog::keyPressEvent(QKeyEvent* event)
{
    // Escape is caught before the base class sees it, so it obeys the same rule as the Cancel
    // button. Other keys go on to the base class.
    if (event->key() == Qt::Key_Escape) {
        cancelStage();
        return;
    }
    WizardDialog::keyPressEvent(event);
}

void HomePageWizardDialog::finishPage()
{
    BusyCursor busy(editor().ui);
    // The file is read afresh and not kept from the first stage, so changes made to it meanwhile
    // are used. It may also have become unreadable; then the dialog stays open with all its fields
    // and the user can try again or go back.
    const std::optional<QString> page = readHomePageTemplate(m_template);
    if (!page) {
        editor().ui.message(CantOpenTemplateMessage);
        return;
    }
    // The date and time are taken now, when the page is built, and not when the wizard was opened.
    finish(TagPair{BuildHomePage(*page, fields(), homePageNow()), QString()});
}

// Copies the widgets as they stand, without checking them. The template is not part of the result;
// finishPage passes its text to BuildHomePage separately.
HomePageFields HomePageWizardDialog::fields() const
{
    HomePageFields f;
    f.title = m_title->text();
    f.heading = m_heading->text();
    f.centreHeading = m_centreHeading->isChecked();
    f.background = m_background->text();
    f.picture = m_picture->text();
    f.centrePicture = m_centrePicture->isChecked();
    f.text = m_text->toPlainText();
    f.centreText = m_centreText->isChecked();
    for (int i = 0; i < HomePageLinkCount; ++i) {
        f.linkTexts[i] = m_linkTexts[i]->text();
        f.linkUrls[i] = m_linkUrls[i]->text();
    }
    f.centreLinks = m_centreLinks->isChecked();
    f.author = m_author->text();
    f.email = m_email->text();
    f.centreAuthor = m_centreAuthor->isChecked();
    f.updated = m_updated->isChecked();
    return f;
}

DialogResult runHomePageWizard(Editor& editor, QWidget* parent)
{
    HomePageWizardDialog wizard(editor, parent);
    return wizard.run();
}

} // namespace qhtml
