/*
 * Builds the form for editing tag entries and keeps it in step with m_editor, which holds the real
 * state. Data runs in a loop: a row change or button click calls m_editor, then showEditor()
 * rewrites the widgets from it. Typing goes one way only, through typed(), so that the text under
 * the cursor is not rewritten. Cancel, Escape and the close box meet in cancel(), where the editor
 * may refuse to let the dialog go.
 */
#include "ui/tags/tagreferencedialog.h"

#include "ui/base/widgets/commandbutton.h"
#include "ui/base/widgets/plainlabel.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace qhtml {

namespace {

constexpr int ListWidth = 170;
constexpr int FieldWidth = 330;

QListWidget* listBox(const QString& name, QWidget* parent)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setFixedWidth(ListWidth);
    return list;
}

void addListWithLabel(QBoxLayout& layout, const QString& label, QListWidget* list)
{
    auto* caption = new PlainLabel(label, list->parentWidget());
    caption->setBuddy(list);
    layout.addWidget(caption);
    layout.addWidget(list);
}

} // namespace

// The four line edits and m_store are plain pointers with no value until the body creates them, so
// the closing showEditor() call, which uses them all, has to stay after the last of them.
TagReferenceDialog::TagReferenceDialog(Editor& editor, QWidget* parent)
    : CentredDialog(parent), m_editor(editor), m_categories(listBox(QStringLiteral("Category"), this)),
      m_titles(listBox(QStringLiteral("TagTitle"), this)), m_typeLabel(new PlainLabel(QStringLiteral("Type :"), this)),
      m_type(new QComboBox(this))
{
    setObjectName(QStringLiteral("addtags"));
    setWindowTitle(TagReferenceEditorCaption);

    auto* lists = new QVBoxLayout;
    addListWithLabel(*lists, QStringLiteral("Category :"), m_categories);
    addListWithLabel(*lists, QStringLiteral("Tag Title :"), m_titles);
    m_categories->addItems(TagCategories);
    // Makes the list just high enough for its categories, so it must follow addItems(): without a
    // row there is no row height to ask for. With 10 categories, rows of 17 pixels and a frame of
    // 1 pixel, the height is 17 * 10 + 2 = 172.
    m_categories->setFixedHeight(m_categories->sizeHintForRow(0) * int(TagCategories.size()) + 2 * m_categories->frameWidth());

    auto* fields = new QFormLayout;
    m_title = addField(*fields, QStringLiteral("Title :"), QStringLiteral("Title"));
    m_comment = addField(*fields, QStringLiteral("Comment :"), QStringLiteral("Comment"));
    m_startTag = addField(*fields, QStringLiteral("Start Tag :"), QStringLiteral("StartTag"));
    m_endTag = addField(*fields, QStringLiteral("End Tag :"), QStringLiteral("EndTag"));
    m_type->setObjectName(QStringLiteral("Type"));
    // Comes before setCompleter() and the lineEdit() connection below, since a combo box has a
    // line edit only once it is editable.
    m_type->setEditable(true);
    m_type->addItems(TagTypes);
    m_type->setInsertPolicy(QComboBox::NoInsert);
    m_type->setCompleter(nullptr); // a type is stored as typed
    m_typeLabel->setObjectName(QStringLiteral("TypeLabel"));
    m_typeLabel->setBuddy(m_type);
    // A label has no clicked signal, so its mouse releases are caught in eventFilter().
    m_typeLabel->installEventFilter(this);
    fields->addRow(m_typeLabel, m_type);
    // textEdited and activated report the user's input only, not setText() or setCurrentText().
    // That is why showEditor() can fill the fields without sending them back through typed().
    connect(m_type->lineEdit(), &QLineEdit::textEdited, this, &TagReferenceDialog::typed);
    connect(m_type, &QComboBox::activated, this, &TagReferenceDialog::typed);

    // Created without a caption, because the editor decides it: showEditor() sets it anew each
    // time.
    m_store = commandButton(QStringLiteral("Store"), QString(), this);
    auto* newTag = commandButton(QStringLiteral("NewTag"), QStringLiteral("&New Tag"), this);
    auto* deleteTag = commandButton(QStringLiteral("DeleteTag"), QStringLiteral("&Delete Tag"), this);
    auto* ok = commandButton(QStringLiteral("OK"), QStringLiteral("&OK"), this);
    auto* cancel = commandButton(QStringLiteral("Cancel"), QStringLiteral("&Cancel"), this);
    auto* help = commandButton(QStringLiteral("Help"), QStringLiteral("&Help"), this);
    help->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {m_store, newTag, deleteTag})
        buttons->addWidget(button);
    buttons->addStretch();
    for (QPushButton* button : {ok, cancel, help})
        buttons->addWidget(button);

    auto* right = new QVBoxLayout;
    right->addLayout(fields);
    right->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(lists);
    top->addSpacing(8);
    top->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);

    connect(m_categories, &QListWidget::currentRowChanged, this, [this](int row) {
        m_editor.chooseCategory(row);
        showEditor();
    });
    connect(m_titles, &QListWidget::currentRowChanged, this, [this](int row) {
        m_editor.chooseTitle(row);
        showEditor();
    });
    // Turns a TagReferenceEditor method into a slot that runs it and then refreshes the form. The
    // inner lambda copies the method pointer, as it lives on in the connection after act() has
    // returned.
    const auto act = [this](void (TagReferenceEditor::*action)()) {
        return [this, action] {
            (m_editor.*action)();
            showEditor();
        };
    };
    connect(m_store, &QPushButton::clicked, this, act(&TagReferenceEditor::store));
    connect(newTag, &QPushButton::clicked, this, act(&TagReferenceEditor::newTag));
    connect(deleteTag, &QPushButton::clicked, this, act(&TagReferenceEditor::deleteTag));
    connect(ok, &QPushButton::clicked, this, [this] {
        m_editor.ok();
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &TagReferenceDialog::cancel);
    showEditor();
}

QLineEdit* TagReferenceDialog::addField(QFormLayout& layout, const QString& label, const QString& name)
{
    auto* field = new QLineEdit(this);
    field->setObjectName(name);
    field->setMinimumWidth(FieldWidth);
    layout.addRow(new PlainLabel(label, this), field);
    connect(field, &QLineEdit::textEdited, this, &TagReferenceDialog::typed);
    return field;
}

// The values fill TagFields by position, so their order must match the order of its members:
// title, comment, start tag, end tag, type.
TagFields TagReferenceDialog::typedFields() const
{
    return {m_title->text(), m_comment->text(), m_startTag->text(), m_endTag->text(), m_type->currentText()};
}

// Passes all five fields on, whichever one changed, so the editor gets a complete set after each
// keystroke.
void TagReferenceDialog::typed()
{
    m_editor.type(typedFields());
}

void TagReferenceDialog::showEditor()
{
    // Unlike the fields' signals, currentRowChanged also fires when code changes the row. Without
    // the blockers, clear() and setCurrentRow() would call chooseCategory() or chooseTitle() and
    // enter showEditor() again halfway through the refill. They unblock by themselves on return.
    const QSignalBlocker blockCategories(m_categories);
    const QSignalBlocker blockTitles(m_titles);
    m_categories->setCurrentRow(m_editor.category());
    m_titles->clear();
    m_titles->addItems(m_editor.titles());
    m_titles->setCurrentRow(m_editor.titleLine());
    const TagFields& fields = m_editor.fields();
    m_title->setText(fields.title);
    m_comment->setText(fields.comment);
    m_startTag->setText(fields.startTag);
    m_endTag->setText(fields.endTag);
    // A text longer than its field shows its start, as it is read.
    for (QLineEdit* field : {m_title, m_comment, m_startTag, m_endTag})
        field->setCursorPosition(0);
    m_type->setCurrentText(fields.type);
    m_store->setText(m_editor.storeCaption());
}

// The editor is asked first; if it returns false the dialog stays open with its contents as they
// were.
void TagReferenceDialog::cancel()
{
    if (m_editor.cancel())
        reject();
}

void TagReferenceDialog::closeEvent(QCloseEvent* event)
{
    // Ignoring the event stops Qt from closing the window by itself; if the editor agrees,
    // reject() inside cancel() ends the dialog instead.
    event->ignore();
    cancel();
}

void TagReferenceDialog::keyPressEvent(QKeyEvent* event)
{
    // QDialog's own handler would reject at once on Escape, without asking the editor. Other keys,
    // and Escape with a modifier, go on to the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cancel();
        return;
    }
    CentredDialog::keyPressEvent(event);
}

bool TagReferenceDialog::eventFilter(QObject* watched, QEvent* event)
{
    // The event is only observed, then handed to the base class, so the label still handles the
    // release itself.
    if (watched == m_typeLabel && event->type() == QEvent::MouseButtonRelease)
        m_typeLabel->setText(m_editor.typeLabelText());
    return CentredDialog::eventFilter(watched, event);
}

void runTagReferenceEditor(Editor& editor, QWidget* parent)
{
    TagReferenceDialog dialog(editor, parent);
    dialog.exec();
}

} // namespace qhtml
