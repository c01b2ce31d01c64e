/*
 * Builds an HTML form, element by element, on three tab pages: the setup, the element being edited
 * and the list of elements added. One set of boxes serves every kind of element; chooseKind()
 * clears and relabels it and shows the rows that the kind uses. addElement() turns the boxes into
 * HTML, which goes into m_elements and, for display, into the grid. The form buttons build from
 * setup() and m_elements, so an element still in the boxes is not part of the form until it is
 * added.
 */
#include "ui/wizards/formdialog.h"

#include "core/base/ports/editor.h"
#include "core/wizards/filebrowse.h"
#include "core/wizards/wizardframe.h"
#include "ui/base/widgets/plainlabel.h"
#include "ui/wizards/buttontexts.h"
#include "ui/wizards/fieldboxes.h"
#include "ui/wizards/optionbuttons.h"
#include "ui/wizards/urlbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace qhtml {

namespace {

// The values are tab indexes, so their order must match the order of the addTab calls in the
// constructor.
enum Page { SetupPage, ElementsPage, ContentsPage };
const QStringList Methods = {QStringLiteral("POST"), QStringLiteral("GET")};
constexpr int KindColumns = 2;
constexpr int TitleGrowth = 4;
constexpr int HtmlColumn = 11;

QGroupBox* framed(const QString& title, QWidget* parent)
{
    return new QGroupBox(title, parent);
}

} // namespace

FormDialog::FormDialog(Editor& editor, QWidget* parent)
    : WizardDialog(editor, FormWizardCaption, parent), m_pages(new QTabWidget(this)),
      m_url(new UrlBox(editor, QStringLiteral("FormUrl"), UrlBox::Field::SavedUrls, this)),
      m_method(new OptionButtons(QStringLiteral("Method"), Methods, Qt::Horizontal, this)),
      m_encoding(emptyListWithFreeText(QStringLiteral("EncodeType"), FormEncodings, this)),
      m_title(new PlainLabel(QString(), this)), m_fields(new QFormLayout), m_name(textBox(QStringLiteral("Name"), this)),
      m_valueLabel(new PlainLabel(QString(), this)), m_value(textBox(QStringLiteral("DefaultValue"), this)),
      m_maxLength(textBox(QStringLiteral("MaxLength"), this)),
      m_alignment(emptyListWithFreeText(QStringLiteral("Alignment"), FormAlignments, this)),
      m_sizeLabel(new PlainLabel(QString(), this)), m_size(textBox(QStringLiteral("Size"), this)),
      m_rows(textBox(QStringLiteral("Rows"), this)), m_visibleRows(textBox(QStringLiteral("VisibleRows"), this)),
      m_multiple(new QCheckBox(QStringLiteral("Multiple Selection"), this)),
      m_wrap(emptyListWithFreeText(QStringLiteral("TextWrap"), FormWraps, this)), m_grid(new QTableWidget(this))
{
    setObjectName(QStringLiteral("Formwiz"));
    m_pages->setObjectName(QStringLiteral("Pages"));
    m_pages->addTab(setupPage(), QStringLiteral("Form Setup"));
    m_pages->addTab(elementsPage(), QStringLiteral("Form Elements"));
    m_pages->addTab(contentsPage(), QStringLiteral("Form Contents"));
    // The dialog opens on the elements page, although the setup page is the first tab.
    m_pages->setCurrentIndex(ElementsPage);
    fieldsLayout().addWidget(m_pages);

    // The form is put together when the button is pressed, from the setup as it then stands and
    // the elements in the order they were added.
    addButton(QStringLiteral("&Insert Form"), [this] { finish({BuildForm(setup(), m_elements), QString()}); });
    addPreviewButton([this] { return TagPair{BuildForm(setup(), m_elements), QString()}; },
                     QStringLiteral("Preview Form HTML"));
    addButton(ButtonText::Quick, [this] { quick(); });
    addHelpButton(HelpContext::FormWizard);
    addCancelButton(FormCancelQuestion);

    // Gives the shared boxes their first labels and rows. It needs elementsPage() to have filled
    // m_fields, and it comes before the connections below so that its own changes do not mark the
    // wizard as dirty.
    chooseKind(FormElementKind::TextBox);
    // From here on a later chooseKind() also marks the wizard dirty when it changes one of these
    // texts, since textChanged does not tell typing from setText().
    for (QLineEdit* box : {m_name, m_value, m_maxLength, m_size, m_rows, m_visibleRows})
        connect(box, &QLineEdit::textChanged, this, &FormDialog::markDirty);
    for (QComboBox* list : {m_alignment, m_wrap})
        connect(list, &QComboBox::editTextChanged, this, &FormDialog::markDirty);
    connect(m_multiple, &QCheckBox::toggled, this, &FormDialog::markDirty);
    resize(720, 500);
}

QPushButton* FormDialog::pageButton(const QString& text, int page)
{
    // The object name is left empty for these page buttons.
    QPushButton* button = fieldButton(text, QString(), this);
    connect(button, &QPushButton::clicked, this, [this, page] { m_pages->setCurrentIndex(page); });
    return button;
}

QWidget* FormDialog::setupPage()
{
    auto* page = new QWidget(this);
    m_url->addPickButton(QStringLiteral("..."), QStringLiteral("BrowseFormUrl"),
                         [this] { return BrowsePageLink(editor(), LinkToFileTitle); });
    QGroupBox* container = framed(QStringLiteral("Form Container"), page);
    auto* form = new QFormLayout(container);
    addFieldRow(*form, QStringLiteral("Form URL :"), m_url);
    addFieldRow(*form, QStringLiteral("Method :"), m_method);
    addFieldRow(*form, QStringLiteral("Encode Type :"), m_encoding);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(container);
    layout->addStretch();
    layout->addWidget(pageButton(QStringLiteral("Enter Form Elements >>>>"), ElementsPage), 0, Qt::AlignRight);
    return page;
}

QWidget* FormDialog::elementsPage()
{
    auto* page = new QWidget(this);
    QGroupBox* info = framed(QStringLiteral("Info"), page);
    auto* infoText = new PlainLabel(FormElementsInfo, info);
    infoText->setWordWrap(true);
    QPushButton* preview = fieldButton(QStringLiteral("Preview This Element"), QString(), info);
    // Shows the element in the boxes by itself, without the form around it and without adding it
    // to the contents.
    connect(preview, &QPushButton::clicked, this, [this] { showPreview({BuildFormElement(element()), QString()}); });
    QPushButton* insert = fieldButton(QStringLiteral("Insert Element"), QString(), info);
    // Finishes with this one element alone; the setup and the elements added so far are left out.
    connect(insert, &QPushButton::clicked, this, [this] { finish({BuildFormElement(element()), QString()}); });
    auto* infoLayout = new QVBoxLayout(info);
    infoLayout->addWidget(infoText);
    infoLayout->addWidget(preview);
    infoLayout->addWidget(insert);
    infoLayout->addStretch();
    QPushButton* add = fieldButton(QStringLiteral("Add Element into form contents >>>>"), QString(), page);
    connect(add, &QPushButton::clicked, this, &FormDialog::addElement);

    auto* columns = new QHBoxLayout;
    columns->addWidget(kindButtons());
    columns->addWidget(elementFields(), 1);
    columns->addWidget(info);
    auto* pageButtons = new QHBoxLayout;
    pageButtons->addWidget(pageButton(QStringLiteral("<<< Return To Form Setup"), SetupPage));
    pageButtons->addStretch();
    pageButtons->addWidget(add);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(columns, 1);
    layout->addLayout(pageButtons);
    return page;
}

QWidget* FormDialog::kindButtons()
{
    QGroupBox* frame = framed(QStringLiteral("Selectable Eliments"), this);
    auto* grid = new QGridLayout(frame);
    for (int index = 0; index < FormElementTitles.size(); ++index) {
        QPushButton* button = fieldButton(FormElementTitles.at(index), QString(), frame);
        // Kinds count from 1 and titles from 0, so the button at index 0 chooses kind 1. The
        // titles must therefore stay in the order of the kinds, and chooseKind() subtracts the 1
        // again.
        const auto kind = FormElementKind(index + 1);
        connect(button, &QPushButton::clicked, this, [this, kind] { chooseKind(kind); });
        // Two buttons to a row, filled from left to right: index 5 lands in row 2, column 1.
        grid->addWidget(button, index / KindColumns, index % KindColumns);
    }
    // The row after the last button takes the spare height, so the buttons stay together at the
    // top.
    grid->setRowStretch(grid->rowCount(), 1);
    return frame;
}

QWidget* FormDialog::elementFields()
{
    QGroupBox* frame = framed(QStringLiteral("Current Eliment"), this);
    m_title->setObjectName(QStringLiteral("ElementTitle"));
    QFont large = m_title->font();
    // Grows from the label's own font, so a 9 point font gives a 13 point title.
    large.setPointSize(large.pointSize() + TitleGrowth);
    large.setBold(true);
    m_title->setFont(large);
    m_multiple->setObjectName(QStringLiteral("MultipleSelection"));
    // These two labels change their text with the kind, so they are members made beforehand and
    // get their buddies by hand instead of through addFieldRow.
    m_valueLabel->setBuddy(m_value);
    m_sizeLabel->setBuddy(m_size);
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(m_title);
    // Adding the layout here gives m_fields, created without a parent, its owner.
    layout->addLayout(m_fields);
    layout->addStretch();
    addFieldRow(*m_fields, QStringLiteral("Name"), m_name);
    m_fields->addRow(m_valueLabel, m_value);
    addFieldRow(*m_fields, QStringLiteral("Max Length"), m_maxLength);
    addFieldRow(*m_fields, QStringLiteral("Alignment"), m_alignment);
    m_fields->addRow(m_sizeLabel, m_size);
    addFieldRow(*m_fields, QStringLiteral("Rows"), m_rows);
    addFieldRow(*m_fields, QStringLiteral("Visible Rows"), m_visibleRows);
    // The empty label keeps the check box in the column of the fields, as its caption is its own
    // text.
    m_fields->addRow(QString(), m_multiple);
    addFieldRow(*m_fields, QStringLiteral("Text Wrap"), m_wrap);
    return frame;
}

QWidget* FormDialog::contentsPage()
{
    auto* page = new QWidget(this);
    QGroupBox* frame = framed(QStringLiteral("Form Elements"), page);
    m_grid->setObjectName(QStringLiteral("FormContents"));
    m_grid->setColumnCount(int(FormGridHeadings.size()));
    m_grid->setHorizontalHeaderLabels(FormGridHeadings);
    m_grid->verticalHeader()->hide();
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    // Starts with one blank row, which the first added element fills, so the grid does not grow
    // until the second.
    m_grid->setRowCount(1);
    (new QVBoxLayout(frame))->addWidget(m_grid);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(frame, 1);
    layout->addWidget(pageButton(QStringLiteral("<<<< Add another form Element"), ElementsPage), 0, Qt::AlignLeft);
    return page;
}

// Switches the shared boxes to another kind of element. Texts typed for the previous kind are
// dropped, so a text box whose row is hidden for the new kind adds nothing old to element().
void FormDialog::chooseKind(FormElementKind kind)
{
    for (QLineEdit* box : {m_name, m_value, m_maxLength, m_size, m_rows, m_visibleRows})
        box->clear();
    m_alignment->setEditText(QString());
    m_wrap->setEditText(QString());
    m_kind = kind;
    // value() gives an empty title, not a failure, if the kind has no entry in the list.
    m_title->setText(FormElementTitles.value(int(kind) - 1));
    const FormElementLayout shown = formElementLayout(kind);
    m_valueLabel->setText(shown.valueLabel);
    m_sizeLabel->setText(shown.sizeLabel);
    // The row is found by its field widget and its label is hidden with it, so each field must
    // already be in m_fields.
    m_fields->setRowVisible(m_maxLength, shown.maxLength);
    m_fields->setRowVisible(m_size, shown.size);
    m_fields->setRowVisible(m_rows, shown.rows);
    m_fields->setRowVisible(m_visibleRows, shown.visibleRows);
    m_fields->setRowVisible(m_multiple, shown.multiple);
    m_fields->setRowVisible(m_wrap, shown.wrap);
    // The starting value of the kind goes in last, because the clearing above would wipe it.
    m_value->setText(shown.value);
}

void FormDialog::addElement()
{
    // The fields are read once, so the stored HTML and the grid row describe the same element.
    const FormElementFields current = element();
    const QString html = BuildFormElement(current);
    markDirty();
    m_elements << html;
    // The row comes from the size after appending: the third element makes the size 3, goes into
    // row 2 and is numbered 3 in the grid.
    const int row = int(m_elements.size()) - 1;
    m_grid->setRowCount(row + 1);
    const QStringList texts = formGridRow(row + 1, current, html);
    // The table takes ownership of each item set in a cell.
    for (int column = 0; column < texts.size(); ++column)
        m_grid->setItem(row, column, new QTableWidgetItem(texts.at(column)));
    m_grid->resizeColumnsToContents();
    // Fitting the columns to their contents may leave the HTML column narrow, so it is widened
    // afterwards to at least 200: a width of 120 becomes 200, while 260 stays.
    m_grid->setColumnWidth(HtmlColumn, std::max(m_grid->columnWidth(HtmlColumn), 200));
    m_pages->setCurrentIndex(ContentsPage);
}

void FormDialog::quick()
{
    // The ready-made form replaces whatever was entered, so the dirty state and the question go to
    // wizardMayCancel first; on a refusal the dialog stays open with its contents.
    if (wizardMayCancel(editor().ui, wizardDirty(), QuickFormQuestion))
        finish({QuickForm, QString()});
}

FormSetup FormDialog::setup() const
{
    // FormMethod counts from 1 in the order of Methods, so choice 0, POST, becomes 1 and choice 1,
    // GET, becomes 2.
    return {m_url->text(), FormMethod(m_method->chosen() + 1), m_encoding->currentText()};
}

// Takes a snapshot of the boxes, hidden ones included, together with the kind last chosen.
// Previewing, inserting and adding an element all start from it, so the three agree on what the
// element is.
FormElementFields FormDialog::element() const
{
    FormElementFields fields;
    fields.kind = m_kind;
    fields.name = m_name->text();
    fields.value = m_value->text();
    fields.maxLength = m_maxLength->text();
    fields.alignment = m_alignment->currentText();
    fields.size = m_size->text();
    fields.rows = m_rows->text();
    fields.visibleRows = m_visibleRows->text();
    fields.multiple = m_multiple->isChecked();
    fields.wrap = m_wrap->currentText();
    return fields;
}

DialogResult runFormDialog(Editor& editor, QWidget* parent)
{
    // The dialog lives for this call alone, and the added elements go with it; the next call
    // starts with an empty form.
    FormDialog dialog(editor, parent);
    return dialog.run();
}

} // namespace qhtml
