/*
 * Joins a text field and its filling buttons in one row. Whichever kind of field is made, m_line
 * ends up pointing at the line edit that holds the text, so reading, writing and the changed
 * signal work the same for both. Buttons write through setText, which makes their results look
 * like typed text to listeners. m_list stays null for a plain text box, and the code uses that to
 * tell the two kinds apart.
 */
#include "ui/wizards/urlbox.h"

#include "core/base/ports/editor.h"
#include "core/base/program/programstate.h"
#include "core/wizards/filebrowse.h"
#include "core/wizards/rememberurl.h"
#include "core/wizards/urlwizard.h"
#include "ui/wizards/fieldboxes.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace qhtml {

namespace {

// A long saved URL must not widen the dialog: the list is this many characters wide.
constexpr int UrlListWidth = 32;

} // namespace

UrlBox::UrlBox(Editor& editor, const QString& name, Field field, QWidget* parent)
    : QWidget(parent), m_editor(editor), m_row(new QHBoxLayout(this))
{
    setObjectName(name + QStringLiteral("Row"));
    m_row->setContentsMargins(0, 0, 0, 0);
    if (field == Field::SavedUrls) {
        m_list = listWithFreeText(name, QStringList(), this);
        m_list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        m_list->setMinimumContentsLength(UrlListWidth);
        m_list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // The combo box owns this line edit. refillSavedUrls() reads and restores the text through
        // m_line, so the pointer has to be set before that call.
        m_line = m_list->lineEdit();
        refillSavedUrls();
        m_row->addWidget(m_list, 1);
    } else {
        m_line = textBox(name, this);
        m_row->addWidget(m_line, 1);
    }
    connect(m_line, &QLineEdit::textChanged, this, &UrlBox::changed);
    connect(m_line, &QLineEdit::returnPressed, this, &UrlBox::returnPressed);
}

QString UrlBox::text() const
{
    return m_line->text();
}

void UrlBox::setText(const QString& text)
{
    m_line->setText(text);
}

QWidget* UrlBox::field() const
{
    return m_list ? static_cast<QWidget*>(m_list) : m_line;
}

// The button's object name derives from the field's: a field named "Link" gets a button named
// "LinkUrl". The wizard opens on the text present at the click.
QPushButton* UrlBox::addUrlButton(const QString& text)
{
    return addPickButton(text, field()->objectName() + QStringLiteral("Url"),
                         [this] { return PickUrl(m_editor, this->text()); });
}

QPushButton* UrlBox::addButton(const QString& text, const QString& name)
{
    auto* button = new QPushButton(text, this);
    button->setObjectName(name);
    button->setAutoDefault(false);
    m_row->addWidget(button);
    return button;
}

QPushButton* UrlBox::addPickButton(const QString& text, const QString& name, const Pick& pick)
{
    QPushButton* button = addButton(text, name);
    // pick is captured by value because the parameter is a reference that may be gone by the time
    // of the click.
    connect(button, &QPushButton::clicked, this, [this, pick] {
        if (const std::optional<QString> picked = pick())
            setText(*picked);
    });
    return button;
}

QPushButton* UrlBox::addPictureButton(const QString& text, const QString& name)
{
    QPushButton* button = addButton(text, name);
    connect(button, &QPushButton::clicked, this, [this] {
        const std::optional<BrowsedFile> picture = BrowseForPicture(m_editor.ui, m_editor.state.settings);
        if (!picture)
            return;
        // The link is in the field before the signal goes out, so a listener that calls text()
        // already sees it.
        setText(picture->link);
        Q_EMIT pictureChosen(picture->path);
        OfferPicturesFolder(m_editor, picture->path);
    });
    return button;
}

void UrlBox::refillSavedUrls()
{
    if (!m_list)
        return;
    // Taken first, because clearing the list also empties its line edit.
    const QString kept = text();
    const QSignalBlocker quietList(m_list);
    // Blocking the list alone would not do: changed is connected to the line edit itself, and
    // listeners would see the text vanish and come back.
    const QSignalBlocker quietLine(m_line);
    m_list->clear();
    m_list->addItems(listedUrls(m_editor.state.urls.saved));
    // Adding items to an empty combo box selects the first one; no selection is wanted, only the
    // kept text.
    m_list->setCurrentIndex(-1);
    m_line->setText(kept);
}

} // namespace qhtml
