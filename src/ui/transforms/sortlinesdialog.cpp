/*
 * Shows a list of lines beside its sorted form and asks in which order the caller should sort. The
 * dialog changes no text: its result is just a SortOrder, which done() stores in m_chosen and
 * runSortLinesDialog() hands back through chosenOrder().
 */
#include "ui/transforms/sortlinesdialog.h"

#include "ui/base/widgets/commandbutton.h"
#include "ui/base/widgets/plainlabel.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qhtml {

namespace {

// One of the two lists in its frame, in its own background colour.
QGroupBox* listFrame(const QString& frameName, const QString& caption, const QString& listName,
                     const QStringList& lines, Qt::GlobalColor background, QWidget* parent)
{
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(frameName);
    auto* list = new QListWidget(frame);
    list->setObjectName(listName);
    list->addItems(lines);
    // Changes a copy of the list's palette and sets it back, so other colours stay as they were.
    // The text is fixed to black along with the background, as a desktop theme with light text
    // would be hard to read on yellow or cyan.
    QPalette palette = list->palette();
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::Text, Qt::black);
    list->setPalette(palette);
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(list);
    return frame;
}

} // namespace

SortLinesDialog::SortLinesDialog(const QStringList& lines, QWidget* parent)
    : CentredDialog(parent), m_ascending(new QRadioButton(QStringLiteral("Accending"), this))
{
    setObjectName(QStringLiteral("Sortline"));
    setWindowTitle(SortDialogCaption);
    m_ascending->setObjectName(QStringLiteral("Option1"));
    // Gives the pair a definite choice from the start. Radio buttons with the same parent exclude
    // each other, so the second one goes off or on with this one and needs no member of its own.
    m_ascending->setChecked(true);
    auto* descending = new QRadioButton(QStringLiteral("Decending"), this);
    descending->setObjectName(QStringLiteral("Option2"));
    auto* label = new PlainLabel(QStringLiteral("When Done convert Sorted list into : "), this);
    label->setObjectName(QStringLiteral("Label1"));

    QPushButton* doneButton = commandButton(QStringLiteral("Command2"), QStringLiteral("&Done"), this);
    QPushButton* cancelButton = commandButton(QStringLiteral("Command4"), QStringLiteral("&Cancel"), this);
    QPushButton* helpButton = commandButton(QStringLiteral("Command3"), QStringLiteral("&Help"), this);
    helpButton->setEnabled(false);
    connect(doneButton, &QPushButton::clicked, this, &SortLinesDialog::done);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* lists = new QHBoxLayout;
    lists->addWidget(listFrame(QStringLiteral("Frame1"), QStringLiteral("Unsorted"), QStringLiteral("List1"), lines,
                               Qt::yellow, this));
    // Sorted once, in ascending order, when the dialog is built. Picking the other radio button
    // does not reorder this list; it only affects the order returned.
    lists->addWidget(listFrame(QStringLiteral("Frame2"), QStringLiteral("Sorted"), QStringLiteral("List2"),
                               sortedLines(lines, SortOrder::Ascending), Qt::cyan, this));
    auto* choice = new QHBoxLayout;
    choice->addWidget(label);
    choice->addWidget(m_ascending);
    choice->addWidget(descending);
    choice->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(doneButton);
    buttons->addWidget(cancelButton);
    buttons->addWidget(helpButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists, 1);
    layout->addLayout(choice);
    layout->addLayout(buttons);
    resize(520, 340);
}

// The one place in this code that writes m_chosen. Cancel goes straight to reject() and so leaves
// it untouched.
void SortLinesDialog::done()
{
    m_chosen = m_ascending->isChecked() ? SortOrder::Ascending : SortOrder::Descending;
    accept();
}

std::optional<SortOrder> runSortLinesDialog(const QStringList& lines, QWidget* parent)
{
    SortLinesDialog dialog(lines, parent);
    // The result of exec() is not needed, since chosenOrder() tells the outcome; the dialog is
    // still alive on the stack when it is read.
    dialog.exec();
    return dialog.chosenOrder();
}

} // namespace qhtml
