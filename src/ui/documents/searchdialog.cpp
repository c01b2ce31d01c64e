/*
 * Builds the widgets the search dialogs have in common from the fields handed in, and lets a
 * derived constructor add its own rows, options and action button to the three layouts kept as
 * members. Clicks on the options are passed to the editor at once, while the find text stays in
 * its box until a derived dialog asks for it or the dialog is cancelled. Cancelling and plain
 * closing take separate paths, and only the first hands anything over.
 */
#include "ui/documents/searchdialog.h"

#include "ui/base/widgets/commandbutton.h"
#include "ui/base/widgets/plainlabel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qhtml {

namespace {

const QString CancelText = QStringLiteral("&Cancel");
const QString HelpText = QStringLiteral("&Help");

struct DirectionButton
{
    SearchDirection direction;
    const char* text;
    const char* name;
};

// In the order of SearchDirection.
constexpr DirectionButton DirectionButtons[] = {
    {SearchDirection::Up, "&Up", "optUp"},
    {SearchDirection::Down, "&Down", "optDown"},
    {SearchDirection::AllDocument, "&All Document", "optAllDocument"},
};

} // namespace

// The three layouts start without a parent and are owned by the dialog once they are nested in its
// main layout at the end. m_lastBox is initialised from m_findBox, so it must stay declared after
// it.
SearchDialog::SearchDialog(Editor& editor, const QString& caption, const QString& findLabel,
                           const SearchFields& fields, QWidget* parent)
    : CentredDialog(parent), m_editor(editor), m_rows(new QGridLayout), m_options(new QVBoxLayout),
      m_buttons(new QVBoxLayout), m_findBox(new QLineEdit(fields.findText, this)), m_lastBox(m_findBox),
      m_matchCase(new QCheckBox(QStringLiteral("Match &Case"), this)), m_directions(new QButtonGroup(this))
{
    setWindowTitle(caption);
    m_findBox->setObjectName(QStringLiteral("txtFind"));
    m_findBox->setMinimumWidth(260);
    auto* label = new PlainLabel(findLabel, this);
    label->setBuddy(m_findBox);
    m_rows->addWidget(label, 0, 0);
    m_rows->addWidget(m_findBox, 0, 1);

    m_matchCase->setObjectName(QStringLiteral("chkMatchCase"));
    m_matchCase->setChecked(fields.matchCase);
    // The clicked signal comes from the user and not from setChecked, so filling in the starting
    // state reports nothing back to the editor.
    connect(m_matchCase, &QCheckBox::clicked, this, [this](bool on) { ChooseMatchCase(m_editor, on); });
    auto* directionBox = new QGroupBox(QStringLiteral("Direction"), this);
    auto* directionLayout = new QHBoxLayout(directionBox);
    for (const DirectionButton& data : DirectionButtons) {
        auto* button = new QRadioButton(QString::fromLatin1(data.text), directionBox);
        button->setObjectName(QString::fromLatin1(data.name));
        button->setChecked(data.direction == fields.direction);
        // The enum value serves as the button's id, which lets both the click handler and
        // direction() turn the id straight back into a SearchDirection.
        m_directions->addButton(button, int(data.direction));
        directionLayout->addWidget(button);
    }
    connect(m_directions, &QButtonGroup::idClicked, this,
            [this](int id) { ChooseSearchDirection(m_editor, SearchDirection(id)); });
    auto* ignoreTags = new QCheckBox(QStringLiteral("&Ignore Tags"), this);
    ignoreTags->setObjectName(QStringLiteral("chkIgnoreTags"));
    ignoreTags->setEnabled(false);
    auto* regularExpression = new QCheckBox(QStringLiteral("Regular e&xpression"), this);
    regularExpression->setObjectName(QStringLiteral("chkRegularExpression"));
    regularExpression->setChecked(fields.regularExpression);
    connect(regularExpression, &QCheckBox::clicked, this, [this](bool on) { ChooseRegularExpression(m_editor, on); });
    auto* kinds = new QVBoxLayout;
    kinds->addWidget(m_matchCase);
    kinds->addWidget(regularExpression);
    auto* caseAndDirection = new QHBoxLayout;
    caseAndDirection->addLayout(kinds);
    caseAndDirection->addWidget(directionBox, 1);
    m_options->addLayout(caseAndDirection);
    m_options->addWidget(ignoreTags);

    auto* cancel = commandButton(QStringLiteral("cmdCancel"), CancelText, this);
    connect(cancel, &QPushButton::clicked, this, &SearchDialog::reject);
    auto* help = commandButton(QStringLiteral("cmdHelp"), HelpText, this);
    help->setEnabled(false);
    m_buttons->addWidget(cancel);
    m_buttons->addWidget(help);
    m_buttons->addStretch();

    auto* fieldsAndOptions = new QVBoxLayout;
    fieldsAndOptions->addLayout(m_rows);
    fieldsAndOptions->addLayout(m_options);
    fieldsAndOptions->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(fieldsAndOptions, 1);
    layout->addSpacing(8);
    layout->addLayout(m_buttons);
}

QString SearchDialog::findText() const
{
    return m_findBox->text();
}

SearchDirection SearchDialog::direction() const
{
    // Counts on one button being checked, as checkedId gives -1 when none is.
    return SearchDirection(m_directions->checkedId());
}

QLineEdit* SearchDialog::addTextRow(const QString& label, const QString& name)
{
    auto* box = new QLineEdit(this);
    box->setObjectName(name);
    auto* caption = new PlainLabel(label, this);
    caption->setBuddy(box);
    // The find box fills row 0, so the first added row becomes row 1 and the next one row 2.
    const int row = m_rows->rowCount();
    m_rows->addWidget(caption, row, 0);
    m_rows->addWidget(box, row, 1);
    // Tab follows the order of creation by default, which would put this box after the check boxes
    // made in the constructor. Chaining it to the last text box keeps the text boxes together.
    setTabOrder(m_lastBox, box);
    m_lastBox = box;
    return box;
}

QCheckBox* SearchDialog::addOption(const QString& text, const QString& name)
{
    auto* box = new QCheckBox(text, this);
    box->setObjectName(name);
    m_options->addWidget(box);
    return box;
}

QPushButton* SearchDialog::addActionButton(const QString& text, const QString& name, const std::function<void()>& action)
{
    QPushButton* button = commandButton(name, text, this);
    connect(button, &QPushButton::clicked, this, action);
    // Runs on each change of the find text, and once directly below, since the text the box was
    // created with sends no signal to this connection.
    const auto follow = [button](const QString& typed) { button->setEnabled(canSearchFor(typed)); };
    connect(m_findBox, &QLineEdit::textChanged, button, follow);
    follow(m_findBox->text());
    // Index 0 is above Cancel; a second action button would land above the first.
    m_buttons->insertWidget(0, button);
    return button;
}

// Reached from the Cancel button and, through QDialog, from Escape. The values are handed over
// before the dialog closes.
void SearchDialog::reject()
{
    CancelSearchDialog(m_editor, m_findBox->text(), m_matchCase->isChecked());
    close();
}

// QDialog's own handler calls reject() while the dialog is visible, which would make a plain close
// count as a cancel. Accepting the event here keeps the two apart, also for a derived dialog that
// calls close() when its work is done.
void SearchDialog::closeEvent(QCloseEvent* event)
{
    event->accept();
}

} // namespace qhtml
