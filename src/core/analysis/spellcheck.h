#pragma once

#include "core/base/spelling/pagewords.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace qhtml {

class Speller;
struct Editor;

inline const QString SpellCheckCaption = QStringLiteral("Check Spelling");
inline const QString SpellCheckDoneMessage = QStringLiteral("The spelling check is complete.");
inline const QString PersonalWordsNotSavedMessage =
    QStringLiteral("The personal word list could not be saved: the word is known until the program ends.");

// A misspelt word the check stopped at: the word in the page, the line it stands on (at most a
// few dozen characters each side of it) and where the word begins in that line, and what the
// dictionary offers instead.
struct Misspelling
{
    PageWord word;
    QString context;
    qsizetype contextOffset = 0;
    QStringList suggestions;
};

// One check of the active page's spelling, as the Check Spelling dialog drives it: from the
// caret to the end of the page, then from the top back to the caret. Each misspelt word it stops
// at is selected in the pane. Replace and Replace All are each one step of Undo.
class SpellCheckSession
{
public:
    SpellCheckSession(Editor& editor, const Speller& speller);

    // Goes on to the next misspelt word; nothing when the whole page has been checked.
    const std::optional<Misspelling>& next();
    const std::optional<Misspelling>& current() const { return m_current; }
    QString dictionary() const;

    // What the dialog's buttons do with the current word before it goes on.
    void ignore();
    void ignoreAll();
    // False when the personal word list could not be written.
    bool add();
    void replace(const QString& replacement);
    // Every word of the page's text that is the current word, in one change.
    void replaceAll(const QString& replacement);

private:
    std::optional<PageWord> nextMisspelt(const QString& text, qsizetype limit) const;
    bool fits(qsizetype length) const;

    Editor& m_editor;
    const Speller& m_speller;
    qsizetype m_origin;
    qsizetype m_position;
    bool m_wrapped = false;
    std::optional<Misspelling> m_current;
};

namespace Dialog {
// The Check Spelling dialog over a session that stands at its first misspelt word.
struct SpellCheck
{
    using Show = std::function<void(Editor&, SpellCheckSession&)>;
};
} // namespace Dialog

// "Check &Spelling": checks the active page with its dictionary, the dialog showing each misspelt
// word; says when the page has been checked through, or why it cannot be.
void CheckSpelling(Editor& editor);

} // namespace qhtml
