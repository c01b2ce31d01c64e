/*
 * Collects a page's title, meta lines, background and colours, and finishes with the text
 * AcceptDocument makes of them. m_colours holds the elements' colours, and one set of bars edits
 * whichever element m_edited names. editElement loads that element's colour into the bars; their
 * changed signal runs barsChanged, which stores the colour, shows its value and repaints the
 * preview. Choosing a sample, a stored scheme, Normal or Restore leads back to editElement. Saving
 * a scheme and Restore work on the editor's state at once, without waiting for OK.
 */
#include "ui/wizards/documentwizarddialog.h"

#include "core/base/ports/editor.h"
#include "core/base/ports/ui.h"
#include "core/base/program/programstate.h"
#include "core/wizards/colourschemes.h"
#include "core/wizards/wizardframe.h"
#include "ui/base/widgets/plainlabel.h"
#include "ui/base/widgets/qtcolours.h"
#include "ui/wizards/buttontexts.h"
#include "ui/wizards/colourbars.h"
#include "ui/wizards/coloursample.h"
#include "ui/wizards/fieldboxes.h"
#include "ui/wizards/urlbox.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>

namespace qhtml {

namespace {

constexpr int SampleSide = 48;
constexpr int PreviewHeight = 130;

ColourNumber numberOf(const ColourComponentValues& c)
{
    return colourNumber(c.red, c.green, c.blue);
}

// Auto-default is off so that Enter doesn't press one of these helper buttons in place of a dialog
// button.
QPushButton* plainButton(const QString& text, const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

bool askedYes(Ui& ui, const QString& question)
{
    return ui.message(question, MessageIcon::Question, MessageButtons::YesNo, CancelQuestionCaption) == Answer::Yes;
}

} // namespace

DocumentWizardDialog::DocumentWizardDialog(Editor& editor, QWidget* parent)
    : WizardDialog(editor, DocumentWizardCaption, parent), m_title(textBox(QStringLiteral("Title"), this)),
      m_meta(new QPlainTextEdit(this)),
      m_background(new UrlBox(editor, QStringLiteral("Background"), UrlBox::Field::SavedUrls, this)),
      m_fixed(new QCheckBox(QStringLiteral("Fixed"), this)), m_preview(new ColourSample(0, this)),
      m_editor(new QGroupBox(this)), m_bars(new ColourBars(QString(), numberedColourBars(SampleSide), 0, this)),
      m_value(new PlainLabel(QString(), this)), m_bold(new QCheckBox(QStringLiteral("Bold Text"), this)),
      m_hex(new QCheckBox(QStringLiteral("Hex"), this)),
      m_schemesLabel(new PlainLabel(QStringLiteral("Stored Colour Schemes :"), this)),
      m_schemes(new QListWidget(this))
{
    setObjectName(QStringLiteral("docwiz"));
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("Pages"));
    tabs->addTab(titleAndMetaPage(), QStringLiteral("Title And Meta"));
    tabs->addTab(coloursPage(), QStringLiteral("Colour Scheme And Background"));
    fieldsLayout().addWidget(tabs);

    addButton(ButtonText::Ok, [this] { ok(); });
    addHelpButton(HelpContext::DocumentWizard);
    addCancelButton(DocumentCancelQuestion);

    // Connected only after the pages are built, so that settings made there, such as checking Bold
    // Text, don't run the handlers before the colours are loaded.
    connect(m_title, &QLineEdit::textChanged, this, &DocumentWizardDialog::markDirty);
    connect(m_meta, &QPlainTextEdit::textChanged, this, &DocumentWizardDialog::markDirty);
    connect(m_background, &UrlBox::changed, this, &DocumentWizardDialog::markDirty);
    connect(m_bars, &ColourBars::changed, this, &DocumentWizardDialog::barsChanged);
    connect(m_bold, &QCheckBox::toggled, this, &DocumentWizardDialog::paintPreview);
    connect(m_hex, &QCheckBox::toggled, this, &DocumentWizardDialog::barsChanged);
    connect(m_preview, &ColourSample::clicked, this, [this] { editElement(ColourElement::Background); });
    // itemClicked comes from the user's click alone, so fillSchemes can select a row without
    // applying a scheme, and a second click on the same row applies it again.
    connect(m_schemes, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { chooseScheme(m_schemes->row(item)); });

    const DocumentFields opening = OpeningDocumentFields(editor);
    fillSchemes();
    // Needs the connections above: it ends in editElement, and the bars' signal then fills the
    // value label and paints the preview for the first time.
    showFields(opening);
}

QWidget* DocumentWizardDialog::titleAndMetaPage()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    auto* titleBox = new QGroupBox(QStringLiteral("Title"), page);
    (new QVBoxLayout(titleBox))->addWidget(m_title);
    auto* metaBox = new QGroupBox(QStringLiteral("Meta"), page);
    auto* metaLayout = new QVBoxLayout(metaBox);
    m_meta->setObjectName(QStringLiteral("Meta"));
    m_meta->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_meta->setLineWrapMode(QPlainTextEdit::NoWrap);
    metaLayout->addWidget(m_meta);
    QPushButton* metaWizard = plainButton(QStringLiteral("&Meta Wizard"), QStringLiteral("MetaWizard"), metaBox);
    connect(metaWizard, &QPushButton::clicked, this, [this] {
        // The wizard is given the whole text, and what it returns replaces the whole text. When it
        // returns nothing the box is left alone.
        if (const std::optional<QString> box = MetaBoxWithWizardLine(editor(), m_meta->toPlainText()))
            m_meta->setPlainText(*box);
    });
    metaLayout->addWidget(metaWizard, 0, Qt::AlignRight);
    layout->addWidget(titleBox);
    layout->addWidget(metaBox, 1);
    return page;
}

QWidget* DocumentWizardDialog::coloursPage()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    auto* backgroundRow = new QHBoxLayout;
    auto* backgroundLabel = new PlainLabel(QStringLiteral("Background :"), page);
    backgroundLabel->setBuddy(m_background->field());
    m_background->addUrlButton();
    m_background->addPictureButton(QStringLiteral("..."), QStringLiteral("BrowseBackground"));
    m_fixed->setObjectName(QStringLiteral("Fixed"));
    backgroundRow->addWidget(backgroundLabel);
    backgroundRow->addWidget(m_background, 1);
    backgroundRow->addWidget(m_fixed);
    layout->addLayout(backgroundRow);

    m_preview->setObjectName(QStringLiteral("Preview"));
    m_preview->setMinimumHeight(PreviewHeight);
    // Possible because m_preview was made without a text: the other ColourSample constructor
    // installs a layout of its own, and a widget takes only one.
    auto* previewLayout = new QVBoxLayout(m_preview);
    // Label i stands for element i + 1, since the background is chosen by clicking the preview
    // itself. The first label, i = 0, is named "Sample1" and takes its colour from m_colours[1].
    for (std::size_t i = 0; i < m_samples.size(); ++i) {
        m_samples[i] = new PlainLabel(ColourSampleTexts[i], m_preview);
        m_samples[i]->setObjectName(QStringLiteral("Sample%1").arg(i + 1));
        m_samples[i]->setCursor(Qt::PointingHandCursor);
        m_samples[i]->installEventFilter(this);
        previewLayout->addWidget(m_samples[i], 0, Qt::AlignCenter);
    }
    auto* middle = new QHBoxLayout;
    middle->addWidget(m_preview, 1);
    middle->addWidget(schemesBox(), 1);
    layout->addLayout(middle);
    layout->addWidget(colourEditor());
    return page;
}

QWidget* DocumentWizardDialog::colourEditor()
{
    m_editor->setObjectName(QStringLiteral("Editor"));
    auto* layout = new QVBoxLayout(m_editor);
    m_bars->sample().setObjectName(QStringLiteral("EditedColour"));
    layout->addWidget(m_bars);
    m_value->setObjectName(QStringLiteral("ColourValue"));
    m_bold->setObjectName(QStringLiteral("BoldText"));
    m_bold->setChecked(true);
    m_hex->setObjectName(QStringLiteral("Hex"));
    QPushButton* choose = plainButton(QStringLiteral("Choose a colour"), QStringLiteral("ChooseColour"), m_editor);
    connect(choose, &QPushButton::clicked, this, &DocumentWizardDialog::chooseColour);
    auto* row = new QHBoxLayout;
    row->addWidget(m_value);
    row->addStretch();
    row->addWidget(m_bold);
    row->addWidget(m_hex);
    row->addWidget(choose);
    layout->addLayout(row);
    return m_editor;
}

QWidget* DocumentWizardDialog::schemesBox()
{
    auto* box = new QWidget(this);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    m_schemesLabel->installEventFilter(this);
    m_schemes->setObjectName(QStringLiteral("Schemes"));
    layout->addWidget(m_schemesLabel);
    layout->addWidget(m_schemes, 1);
    auto* buttons = new QHBoxLayout;
    const auto add = [&](const QString& text, const QString& name, void (DocumentWizardDialog::*action)()) {
        QPushButton* button = plainButton(text, name, box);
        connect(button, &QPushButton::clicked, this, action);
        buttons->addWidget(button);
    };
    add(QStringLiteral("Normal"), QStringLiteral("Normal"), &DocumentWizardDialog::normalScheme);
    add(QStringLiteral("Save Current Colour Scheme"), QStringLiteral("SaveScheme"), &DocumentWizardDialog::saveScheme);
    add(QStringLiteral("Restore"), QStringLiteral("Restore"), &DocumentWizardDialog::restoreScheme);
    layout->addLayout(buttons);
    return box;
}

DocumentFields DocumentWizardDialog::fields() const
{
    // The bars aren't read here, because barsChanged has already stored their colour in m_colours.
    // The order is that of the members of DocumentFields.
    return {m_title->text(), m_meta->toPlainText(), m_background->text(), m_fixed->isChecked(), m_colours,
            m_openingColours};
}

void DocumentWizardDialog::showFields(const DocumentFields& fields)
{
    m_title->setText(fields.title);
    m_meta->setPlainText(fields.meta);
    m_background->setText(fields.background);
    m_fixed->setChecked(fields.fixed);
    m_colours = fields.colours;
    m_openingColours = fields.openingColours;
    // Must come after m_colours is set, since the bars are loaded from there.
    editElement(ColourElement::Background);
}

void DocumentWizardDialog::fillSchemes()
{
    m_schemes->clear();
    // Row 0 stands for no stored scheme, so the scheme at index 0 is in row 1. chooseScheme counts
    // on this shift.
    m_schemes->addItem(UserDefinedScheme);
    for (const StoredScheme& scheme : editor().state.documentWizard.storedSchemes)
        m_schemes->addItem(scheme.description);
    m_schemes->setCurrentRow(0);
}

void DocumentWizardDialog::editElement(ColourElement element)
{
    // Set before the bars move, because barsChanged writes their colour to the element named here.
    // In the other order, going from the background to element 2 would store element 2's colour as
    // the background.
    m_edited = element;
    m_editor->setTitle(EditingCaptions[std::size_t(element)]);
    // barsChanged runs inside setValues, while the flag is still up, so merely selecting an
    // element doesn't mark the wizard dirty.
    m_showing = true;
    // The signal comes once, with all three bars set, so no half-changed colour is stored. It
    // comes even when both elements have the same colour, so the underline in the preview still
    // moves.
    m_bars->setValues(colourOf(m_colours, element));
    m_showing = false;
}

void DocumentWizardDialog::barsChanged()
{
    const ColourComponentValues values = m_bars->values();
    // Toggling Hex also ends up here but changes no colour; sender() tells it from a change of the
    // bars.
    if (!m_showing && sender() == m_bars)
        markDirty();
    colourOf(m_colours, m_edited) = values;
    m_value->setText(colourValueText(values, m_hex->isChecked()));
    paintPreview();
}

void DocumentWizardDialog::paintPreview()
{
    m_preview->setColour(numberOf(colourOf(m_colours, ColourElement::Background)));
    for (std::size_t i = 0; i < m_samples.size(); ++i) {
        QFont font = m_samples[i]->font();
        font.setBold(m_bold->isChecked());
        // With element 2 being edited the label at i = 1 is underlined; with the background being
        // edited none is.
        font.setUnderline(std::size_t(m_edited) == i + 1);
        m_samples[i]->setFont(font);
        QPalette palette = m_samples[i]->palette();
        palette.setColor(QPalette::WindowText, toQColor(numberOf(m_colours[i + 1])));
        m_samples[i]->setPalette(palette);
    }
}

// Handles presses and left-button releases on the sample labels and the schemes label, which have
// this filter installed. Events of other objects, and other events of these labels, go on to the
// base class.
bool DocumentWizardDialog::eventFilter(QObject* watched, QEvent* event)
{
    const bool sample = std::find(m_samples.begin(), m_samples.end(), watched) != m_samples.end();
    if (!sample && watched != m_schemesLabel)
        return WizardDialog::eventFilter(watched, event);
    // A label takes the press, so that the release comes to it and not to the preview behind it.
    if (event->type() == QEvent::MouseButtonPress)
        return true;
    if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == m_schemesLabel)
            m_editor->setTitle(EditingCaptions[0]);
        else
            editElement(ColourElement(std::find(m_samples.begin(), m_samples.end(), watched) - m_samples.begin() + 1));
        return true;
    }
    return WizardDialog::eventFilter(watched, event);
}

void DocumentWizardDialog::chooseColour()
{
    // Marked before the colour dialog opens, so opening it counts as a change even when no colour
    // is chosen.
    markDirty();
    m_bars->chooseColour(editor().ui);
}

void DocumentWizardDialog::chooseScheme(int row)
{
    markDirty();
    const QList<StoredScheme>& schemes = editor().state.documentWizard.storedSchemes;
    // Row 0, the user-defined entry, leaves the colours as they are. Row 3 takes schemes.at(2).
    if (row < 1 || row > schemes.size())
        return;
    m_colours = schemes.at(row - 1).colours;
    editElement(ColourElement::Background);
}

void DocumentWizardDialog::normalScheme()
{
    markDirty();
    if (!askedYes(editor().ui, NormalSchemeQuestion))
        return;
    // Only the current colours are replaced; m_openingColours and the other fields stay.
    m_colours = NormalScheme;
    editElement(ColourElement::Background);
}

void DocumentWizardDialog::restoreScheme()
{
    // Read now because showFields below overwrites the boxes. The title, meta and background are
    // put back from here, while Fixed and both sets of colours come from OpeningDocumentFields.
    const DocumentFields typed = fields();
    markDirty();
    if (!askedYes(editor().ui, RestoreSchemeQuestion))
        return;
    // Written first, so that OpeningDocumentFields, called on the same editor, finds the normal
    // colours in the state.
    editor().state.documentWizard.pageColours = NormalScheme;
    DocumentFields restored = OpeningDocumentFields(editor());
    restored.title = typed.title;
    restored.meta = typed.meta;
    restored.background = typed.background;
    fillSchemes();
    showFields(restored);
}

void DocumentWizardDialog::saveScheme()
{
    const QString description =
        editor().ui.inputBox(SchemeDescriptionPrompt, SchemeDescriptionTitle, QString());
    if (description.isEmpty())
        return;
    // Stores the colours as they stand now, including moves of the bars not yet accepted with OK.
    // The list is refilled only when StoreScheme reports success, which also puts the selection
    // back on row 0.
    if (StoreScheme(editor().state, editor().ui, {description, m_colours}))
        fillSchemes();
}

void DocumentWizardDialog::ok()
{
    // When AcceptDocument returns nothing, finish isn't called and the wizard stays open with the
    // fields as typed. Otherwise the whole page is the first half of the pair and the second stays
    // empty.
    if (const std::optional<QString> page = AcceptDocument(editor(), fields()))
        finish(TagPair{*page, QString()});
}

DialogResult runDocumentWizard(Editor& editor, QWidget* parent)
{
    DocumentWizardDialog wizard(editor, parent);
    return wizard.run();
}

} // namespace qhtml
