/*
 * Gathers a table's measurements, caption, colour and cell texts, and builds the table's HTML from
 * them when a button asks for it. While the person types, the border, column and row boxes reshape
 * the cell grid, and the caption is mirrored above it. The build path goes the other way: built()
 * closes the cell edit, takes a snapshot with fields(), bounds the counts, writes them back into
 * their boxes and hands the snapshot to BuildTable. Signals are connected last, so setting up the
 * start values does not count as a change.
 */
#include "ui/wizards/tablewizarddialog.h"

#include "core/base/ports/editor.h"
#include "core/base/ports/ui.h"
#include "core/base/text/colourcodes.h"
#include "ui/base/widgets/plainlabel.h"
#include "ui/wizards/buttontexts.h"
#include "ui/wizards/cellgrid.h"
#include "ui/wizards/coloursample.h"
#include "ui/wizards/fieldboxes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace qhtml {

namespace {

// Shows a count the build brought within bounds, without it counting as the person's change.
void showCount(QComboBox* box, const QString& count)
{
    // A blocked box sends no editTextChanged, so the handlers from connectFields stay out of it:
    // no cell edit is dropped, no grid is reshaped and nothing is marked dirty in the middle of a
    // build.
    const QSignalBlocker quiet(box);
    box->setEditText(count);
}

} // namespace

// numberBox is called from the initializer list. That works because the WizardDialog base is
// complete by then and numberBox uses no member of this class; keep it so, since most members are
// not set yet at that point.
TableWizardDialog::TableWizardDialog(Editor& editor, QWidget* parent)
    : WizardDialog(editor, TableWizardCaption, parent), m_caption(textBox(QStringLiteral("Caption"), this)),
      m_borderWidth(numberBox(QStringLiteral("BorderWidth"))), m_columns(numberBox(QStringLiteral("Columns"))),
      m_rows(numberBox(QStringLiteral("Rows"))), m_cellPadding(numberBox(QStringLiteral("CellPadding"))),
      m_cellSpacing(numberBox(QStringLiteral("CellSpacing"))), m_width(textBox(QStringLiteral("Width"), this)),
      m_height(textBox(QStringLiteral("Height"), this)), m_headingColumns(numberBox(QStringLiteral("HeadingColumns"))),
      m_headingRows(numberBox(QStringLiteral("HeadingRows"))), m_pixels(new QRadioButton(QStringLiteral("Pixels"), this)),
      m_percent(new QRadioButton(QStringLiteral("Percent"), this)), m_sample(new ColourSample(TableSampleColour, this)),
      m_captionLabel(new PlainLabel(QString(), this)), m_grid(new CellGrid(this))
{
    setObjectName(QStringLiteral("Tablewiz"));
    fieldsLayout().addLayout(fieldsGrid());
    fieldsLayout().addLayout(unitAndColour());
    fieldsLayout().addWidget(tableBox(), 1);

    const BuildText build = [this] { return built(); };
    addOkButton(build, ButtonText::Ok);
    addPreviewButton(build);
    addQuickButton(QuickTable);
    addHelpButton(HelpContext::TableWizard);
    addCancelButton(TableCancelQuestion);
    // Must follow unitAndColour(), which ticks a unit button: connected earlier, that tick could
    // mark an untouched dialog as changed.
    connectFields();
    resize(760, 600);
}

TableFields TableWizardDialog::fields() const
{
    TableFields fields;
    fields.caption = m_caption->text();
    fields.borderWidth = m_borderWidth->currentText();
    fields.columns = m_columns->currentText();
    fields.rows = m_rows->currentText();
    fields.cellPadding = m_cellPadding->currentText();
    fields.cellSpacing = m_cellSpacing->currentText();
    fields.width = m_width->text();
    fields.height = m_height->text();
    fields.headingColumns = m_headingColumns->currentText();
    fields.headingRows = m_headingRows->currentText();
    // The two radio buttons share a parent and exclude each other, so asking one of them settles
    // the unit.
    fields.unit = m_percent->isChecked() ? SizeUnit::Percent : SizeUnit::Pixels;
    // Stays without a value until a colour is picked, which lets BuildTable tell "no colour
    // chosen" from a chosen one.
    fields.colourCode = m_colourCode;
    fields.cells = m_grid->texts();
    return fields;
}

QComboBox* TableWizardDialog::numberBox(const QString& name)
{
    QComboBox* box = listWithFreeText(name, TableNumberItems, this);
    // A combo box selects its first item when it is filled. Taking the selection away makes the
    // field start empty, so an untouched box reads as no number instead of the first one in the
    // list.
    box->setCurrentIndex(-1);
    box->setEditText(QString());
    return box;
}

QLayout* TableWizardDialog::fieldsGrid()
{
    auto* grid = new QGridLayout;
    // Puts a label at the given column and its box in the next one. field(1, 3, ...) gives a label
    // in column 3 and a box in column 4; the caption's span of 4 makes its box cover columns 1 to
    // 4, the full width of both halves.
    const auto field = [this, grid](int row, int column, const QString& label, QWidget* box, int span = 1) {
        auto* name = new PlainLabel(label, this);
        name->setBuddy(box);
        grid->addWidget(name, row, column);
        grid->addWidget(box, row, column + 1, 1, span);
    };
    field(0, 0, QStringLiteral("Caption : "), m_caption, 4);
    field(1, 0, QStringLiteral("Border Width : "), m_borderWidth);
    field(2, 0, QStringLiteral("Columns :"), m_columns);
    field(3, 0, QStringLiteral("Rows : "), m_rows);
    field(4, 0, QStringLiteral("Cell Padding : "), m_cellPadding);
    field(5, 0, QStringLiteral("Cell Spacing : "), m_cellSpacing);
    field(1, 3, QStringLiteral("Width : "), m_width);
    field(2, 3, QStringLiteral("Height : "), m_height);
    field(3, 3, QStringLiteral("Heading Columns : "), m_headingColumns);
    field(4, 3, QStringLiteral("Heading Rows : "), m_headingRows);
    // Column 2 holds no field of its own: it is the gap between the left and right halves, whose
    // box columns 1 and 4 share the spare width equally.
    grid->setColumnMinimumWidth(2, 24);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(4, 1);
    return grid;
}

// The unit ticked at the start comes from a fresh TableFields, so a changed default there shows up
// here without an edit.
QLayout* TableWizardDialog::unitAndColour()
{
    m_pixels->setObjectName(QStringLiteral("Pixels"));
    m_percent->setObjectName(QStringLiteral("Percent"));
    (TableFields().unit == SizeUnit::Percent ? m_percent : m_pixels)->setChecked(true);
    auto* backColour = new QPushButton(QStringLiteral("&Back Colour"), this);
    backColour->setObjectName(QStringLiteral("BackColour"));
    // Push buttons in a dialog are auto-default, so without this Enter could open the colour
    // picker.
    backColour->setAutoDefault(false);
    connect(backColour, &QPushButton::clicked, this, &TableWizardDialog::chooseBackColour);
    m_sample->setObjectName(QStringLiteral("BackColourSample"));
    m_sample->setFixedSize(48, backColour->sizeHint().height());
    connect(m_sample, &ColourSample::clicked, this, &TableWizardDialog::chooseBackColour);
    auto* row = new QHBoxLayout;
    row->addWidget(m_pixels);
    row->addWidget(m_percent);
    row->addStretch();
    row->addWidget(backColour);
    row->addWidget(m_sample);
    return row;
}

QWidget* TableWizardDialog::tableBox()
{
    auto* box = new QGroupBox(QStringLiteral("Table"), this);
    auto* hint = new PlainLabel(QStringLiteral("Double Click to Edit"), box);
    hint->setEnabled(false);
    m_captionLabel->setObjectName(QStringLiteral("CaptionLabel"));
    m_captionLabel->setAlignment(Qt::AlignCenter);
    m_grid->setObjectName(QStringLiteral("Grid"));
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(hint);
    layout->addWidget(m_captionLabel);
    layout->addWidget(m_grid, 1);
    return box;
}

void TableWizardDialog::connectFields()
{
    connect(m_caption, &QLineEdit::textChanged, m_captionLabel, &QLabel::setText);
    // Each of these three handlers drops the open cell edit before it touches the grid, so no
    // editor stays open over a cell that is about to move or vanish.
    connect(m_borderWidth, &QComboBox::editTextChanged, this, [this](const QString& text) {
        m_grid->discardEdit();
        m_grid->setLineWidth(gridLineWidth(text));
    });
    connect(m_columns, &QComboBox::editTextChanged, this, [this](const QString& text) {
        m_grid->discardEdit();
        // Text that gives no usable count, as while a number is being retyped, leaves the grid in
        // its last shape.
        if (const std::optional<int> columns = gridCount(text, MaxGridColumns))
            m_grid->setColumnCount(*columns);
    });
    connect(m_rows, &QComboBox::editTextChanged, this, [this](const QString& text) {
        m_grid->discardEdit();
        if (const std::optional<int> rows = gridCount(text, MaxGridRows))
            m_grid->setRowCount(*rows);
    });
    for (QLineEdit* box : {m_caption, m_width, m_height})
        connect(box, &QLineEdit::textChanged, this, &TableWizardDialog::markDirty);
    for (QComboBox* box : {m_borderWidth, m_columns, m_rows, m_cellPadding, m_cellSpacing, m_headingColumns, m_headingRows})
        connect(box, &QComboBox::editTextChanged, this, &TableWizardDialog::markDirty);
    // One button is enough: switching the unit either way toggles Percent.
    connect(m_percent, &QRadioButton::toggled, this, &TableWizardDialog::markDirty);
    connect(m_grid, &CellGrid::cellEdited, this, &TableWizardDialog::markDirty);
}

// The order matters. The open cell edit is kept first, or fields() would miss what was just typed;
// the counts are bounded in the snapshot before BuildTable sees it, and the boxes then show the
// numbers the HTML was really built with.
TagPair TableWizardDialog::built()
{
    m_grid->keepEdit();
    TableFields table = fields();
    clampTableCounts(table);
    showCount(m_rows, table.rows);
    showCount(m_columns, table.columns);
    return {BuildTable(table), QString()};
}

// The dialog counts as changed from the moment the picker is asked for, even if no colour comes
// back.
void TableWizardDialog::chooseBackColour()
{
    markDirty();
    const std::optional<ColourNumber> chosen = editor().ui.pickColour(m_sample->colour());
    if (!chosen)
        return;
    // The colour is held in three places that must move together: the code for the HTML, the
    // sample, which is also where the next pick starts, and the grid's background.
    m_colourCode = ColourCode(*chosen);
    m_sample->setColour(*chosen);
    m_grid->setBackColour(*chosen);
}

DialogResult runTableWizard(Editor& editor, QWidget* parent)
{
    TableWizardDialog wizard(editor, parent);
    return wizard.run();
}

} // namespace qhtml
