/*
 * Walks the user through the misspelt words of a SpellCheckSession, one at a time. The session
 * holds the position and does the work; the dialog shows its current word and turns each button
 * into a call on it. Apart from Close, all buttons go through goOn, which applies the action,
 * moves the session on and then either shows the next word or closes. The session must already
 * stand on a misspelling when the dialog is made, because the constructor shows the current word
 * without asking for the next.
 */
#include "ui/analysis/spellcheckdialog.h"

#include "core/analysis/spellcheck.h"
#include "core/base/ports/editor.h"
#include "core/base/ports/ui.h"
#include "ui/base/widgets/commandbutton.h"
#include "ui/base/widgets/plainlabel.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

namespace qhtml {

namespace {

// How the misspelt word stands out in its line.
QTextCharFormat misspeltFormat()
{
    QTextCharFormat format;
    format.setForeground(Qt::red);
    format.setFontWeight(QFont::Bold);
    return format;
}

} // namespace

SpellCheckDialog::SpellCheckDialog(Editor& editor, SpellCheckSession& session, QWidget* parent)
    : CentredDialog(parent), m_editor(editor), m_session(session), m_context(new QPlainTextEdit(this)),
      m_changeTo(new QLineEdit(this)), m_suggestions(new QListWidget(this)), m_dictionary(new PlainLabel(QString(), this))
{
    setObjectName(QStringLiteral("SpellCheck"));
    setWindowTitle(SpellCheckCaption);
    m_context->setObjectName(QStringLiteral("txtContext"));
    m_context->setReadOnly(true);
    // The height covers four lines of text with the frame and margins included, so slightly less
    // than four lines are visible: a line spacing of 17 gives 68 pixels.
    m_context->setFixedHeight(m_context->fontMetrics().lineSpacing() * 4);
    m_changeTo->setObjectName(QStringLiteral("txtChangeTo"));
    m_suggestions->setObjectName(QStringLiteral("lstSuggestions"));
    m_dictionary->setObjectName(QStringLiteral("lblDictionary"));
    // Moving to a suggestion copies it into the field, so Replace and Replace All need to read
    // only the field. It also means that emptying the list can blank the field, which showCurrent
    // allows for.
    connect(m_suggestions, &QListWidget::currentTextChanged, m_changeTo, &QLineEdit::setText);

    const auto labelFor = [this](const QString& text, QWidget* buddy) {
        auto* label = new PlainLabel(text, this);
        // The buddy gets the keyboard focus when the label's shortcut is pressed: Alt+H goes to
        // the field and Alt+S to the suggestions.
        label->setBuddy(buddy);
        return label;
    };
    const auto addButton = [this](QVBoxLayout* column, const QString& name, const QString& text,
                                  const std::function<void()>& action) {
        QPushButton* button = commandButton(name, text, this);
        connect(button, &QPushButton::clicked, this, action);
        column->addWidget(button);
        return button;
    };
    auto* wordButtons = new QVBoxLayout;
    addButton(wordButtons, QStringLiteral("cmdIgnore"), QStringLiteral("&Ignore"), [this] { goOn([this] { m_session.ignore(); }); });
    addButton(wordButtons, QStringLiteral("cmdIgnoreAll"), QStringLiteral("I&gnore All"),
              [this] { goOn([this] { m_session.ignoreAll(); }); });
    addButton(wordButtons, QStringLiteral("cmdAdd"), QStringLiteral("&Add"), [this] {
        goOn([this] {
            // A failed save is reported, but the word still counts as dealt with: goOn moves to
            // the next one either way.
            if (!m_session.add())
                m_editor.ui.message(PersonalWordsNotSavedMessage, MessageIcon::Exclamation);
        });
    });
    wordButtons->addStretch();
    auto* changeButtons = new QVBoxLayout;
    QPushButton* replace = addButton(changeButtons, QStringLiteral("cmdReplace"), QStringLiteral("&Replace"),
                                     [this] { goOn([this] { m_session.replace(m_changeTo->text()); }); });
    replace->setDefault(true);
    addButton(changeButtons, QStringLiteral("cmdReplaceAll"), QStringLiteral("Replace A&ll"),
              [this] { goOn([this] { m_session.replaceAll(m_changeTo->text()); }); });
    // Close does not go through goOn: the current word is left as it is, and the dialog undoes
    // nothing that was done to earlier words.
    addButton(changeButtons, QStringLiteral("cmdClose"), QStringLiteral("&Close"), [this] { reject(); });
    changeButtons->addStretch();
    // Activating a suggestion presses Replace, which takes the text from the field, where the
    // connection above put the suggestion when it became current.
    connect(m_suggestions, &QListWidget::itemActivated, replace, &QPushButton::click);

    auto* grid = new QGridLayout(this);
    grid->addWidget(labelFor(QStringLiteral("Not in dictionary:"), m_context), 0, 0);
    grid->addWidget(m_context, 1, 0);
    grid->addLayout(wordButtons, 1, 1);
    grid->addWidget(labelFor(QStringLiteral("C&hange to:"), m_changeTo), 2, 0);
    grid->addWidget(m_changeTo, 3, 0);
    grid->addWidget(labelFor(QStringLiteral("&Suggestions:"), m_suggestions), 4, 0);
    grid->addWidget(m_suggestions, 5, 0);
    // The second column of buttons starts beside the field in row 3 and spans three rows, down to
    // the suggestions in row 5.
    grid->addLayout(changeButtons, 3, 1, 3, 1);
    grid->addWidget(m_dictionary, 6, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    resize(520, 400);
    showCurrent();
}

// Fills every field from the session's current word. With no current word it returns at once and
// leaves the window as it stands.
void SpellCheckDialog::showCurrent()
{
    const std::optional<Misspelling>& current = m_session.current();
    if (!current)
        return;
    m_context->setPlainText(current->context);
    QTextCursor word(m_context->document());
    // The first call sets the start and the second, with KeepAnchor, stretches the selection to
    // the end: offset 10 and length 5 select positions 10 to 15. Read-only stops the user's typing
    // but not a cursor made in code, so the format can still be applied.
    word.setPosition(int(current->contextOffset));
    word.setPosition(int(current->contextOffset + current->word.length), QTextCursor::KeepAnchor);
    word.mergeCharFormat(misspeltFormat());
    m_suggestions->clear();
    m_suggestions->addItems(current->suggestions);
    // This has to come after the list is refilled, because clearing the list may send an empty
    // text to the field. The first suggestion is offered, or the misspelt word itself when there
    // is none, so that it can be corrected by hand.
    m_changeTo->setText(current->suggestions.isEmpty() ? current->word.word : current->suggestions.first());
    // With the text selected and the focus here, typing replaces the offer and Enter presses
    // Replace, the default button.
    m_changeTo->selectAll();
    m_changeTo->setFocus();
    m_dictionary->setText(QStringLiteral("Dictionary: ") + m_session.dictionary());
}

void SpellCheckDialog::goOn(const std::function<void()>& action)
{
    // The action must run before next(), since it works on the session's current word and next()
    // moves away from it. When next() finds no further word, the dialog closes.
    action();
    if (m_session.next())
        showCurrent();
    else
        accept();
}

void runSpellCheckDialog(Editor& editor, SpellCheckSession& session, QWidget* parent)
{
    SpellCheckDialog dialog(editor, session, parent);
    // The result of exec() is dropped, so the caller cannot tell from this function whether the
    // last word was reached or Close was pressed.
    dialog.exec();
}

} // namespace qhtml
