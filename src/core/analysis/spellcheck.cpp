/*
 * Drives a spelling check as a walk that can be stopped and taken up again. CheckSpelling finds
 * the page's speller, makes a session and calls next() once before it opens the dialog; from then
 * on a button's method moves m_position past the current word and next() searches on from there.
 * Without such a move next() finds the same word again. The page is read afresh at each step, and
 * the positions kept across a replacement are shifted with the text.
 */
#include "core/analysis/spellcheck.h"

#include "core/base/commands/activepane.h"
#include "core/base/commands/modaldialog.h"
#include "core/base/commands/snapshot.h"
#include "core/base/ports/editor.h"
#include "core/base/ports/editpane.h"
#include "core/base/ports/ui.h"
#include "core/base/program/programstate.h"
#include "core/colouring/colourview.h"
#include "core/documents/documentcontroller.h"

#include <algorithm>

namespace qhtml {

namespace {

// How much of a long line the dialog shows on each side of the word.
constexpr qsizetype ContextReach = 40;

Misspelling misspellingOf(const QString& text, PageWord word, const Speller& speller)
{
    const qsizetype lineStart = text.lastIndexOf(u'\n', word.start) + 1;
    qsizetype lineEnd = text.indexOf(u'\r', word.end());
    if (lineEnd < 0)
        lineEnd = text.size();
    // A word of 5 characters at 100, in a line from 0 to 200, gives from = 60 and to = 145, and
    // stands at offset 40. At position 10 in that line, from stays at 0 and the offset is 10.
    const qsizetype from = std::max(lineStart, word.start - ContextReach);
    const qsizetype to = std::min(lineEnd, word.end() + ContextReach);
    Misspelling misspelling{std::move(word), text.mid(from, to - from), 0, {}};
    misspelling.contextOffset = misspelling.word.start - from;
    misspelling.suggestions = speller.suggestions(misspelling.word.word);
    return misspelling;
}

} // namespace

SpellCheckSession::SpellCheckSession(Editor& editor, const Speller& speller)
    : m_editor(editor), m_speller(speller), m_origin(ActivePane(editor) ? ActivePane(editor)->selStart() : 0),
      m_position(m_origin)
{
}

QString SpellCheckSession::dictionary() const
{
    return m_speller.name();
}

std::optional<PageWord> SpellCheckSession::nextMisspelt(const QString& text, qsizetype limit) const
{
    std::optional<PageWord> found;
    const Spelling& spelling = m_editor.state.spelling;
    // The visitor returns true to go on and false to stop, so found keeps the first misspelt word.
    visitPageWords(text, m_position, limit, [&](PageWord&& word) {
        if (spelling.accepts(m_speller, word.word))
            return true;
        found = std::move(word);
        return false;
    });
    return found;
}

const std::optional<Misspelling>& SpellCheckSession::next()
{
    m_current.reset();
    EditPane* pane = ActivePane(m_editor);
    if (!pane)
        return m_current;
    const QString text = pane->text();
    std::optional<PageWord> word = nextMisspelt(text, m_wrapped ? m_origin : PageEnd);
    // The first pass runs from the caret to the page's end; the second starts at 0 and stops at
    // m_origin. m_wrapped stays set, so later calls keep that limit and the walk comes to an end.
    if (!word && !m_wrapped) {
        m_wrapped = true;
        m_position = 0;
        word = nextMisspelt(text, m_origin);
    }
    if (!word)
        return m_current;
    m_current = misspellingOf(text, std::move(*word), m_speller);
    pane->setSelStart(int(m_current->word.start));
    pane->setSelLength(int(m_current->word.length));
    return m_current;
}

void SpellCheckSession::ignore()
{
    if (m_current)
        m_position = m_current->word.end();
}

void SpellCheckSession::ignoreAll()
{
    if (!m_current)
        return;
    m_editor.state.spelling.ignoreAll(m_current->word.word);
    ignore();
}

bool SpellCheckSession::add()
{
    if (!m_current)
        return true;
    const bool written =
        m_editor.state.spelling.addToPersonalWords(m_current->word.word, m_editor.state.paths.ProgramFolder);
    // The check moves on even when the list could not be written; the result alone tells of that.
    ignore();
    return written;
}

bool SpellCheckSession::fits(qsizetype length) const
{
    if (LimitsInEffect(m_editor.state).holds(length))
        return true;
    m_editor.ui.message(TextSpaceMessage);
    return false;
}

void SpellCheckSession::replace(const QString& replacement)
{
    EditPane* pane = ActivePane(m_editor);
    if (!m_current || !pane)
        return;
    const PageWord& word = m_current->word;
    const qsizetype growth = replacement.size() - word.length;
    // Asked before the snapshot, so a refused change leaves the page, the snapshot and m_position
    // as they were.
    if (!fits(pane->length() + growth))
        return;
    TakeSnapshot(m_editor);
    pane->setSelStart(int(word.start));
    pane->setSelLength(int(word.length));
    pane->setSelText(replacement);
    m_position = word.start + replacement.size();
    // m_origin is where the second pass stops, so it follows the text: a word of 5 characters at
    // 10 replaced by 7 moves an origin of 50 to 52.
    if (word.start < m_origin)
        m_origin += growth;
}

void SpellCheckSession::replaceAll(const QString& replacement)
{
    EditPane* pane = ActivePane(m_editor);
    if (!m_current || !pane)
        return;
    const QString text = pane->text();
    const QString& misspelt = m_current->word.word;
    QString result;
    qsizetype copied = 0;
    qsizetype shiftBeforeOrigin = 0;
    qsizetype caret = 0;
    // Copies the text between the matches and puts the replacement in for each. In "teh cat teh"
    // with "they" and the word at 8 as the current one, the result is 4 long after the first match
    // and 13 after the second, so caret = 13; an origin of 8 becomes 9.
    visitPageWords(text, 0, PageEnd, [&](PageWord&& word) {
        if (word.word != misspelt)
            return true;
        result += QStringView(text).sliced(copied, word.start - copied);
        result += replacement;
        copied = word.end();
        if (word.start < m_origin)
            shiftBeforeOrigin += replacement.size() - word.length;
        if (word.start == m_current->word.start)
            caret = result.size();
        return true;
    });
    result += QStringView(text).sliced(copied);
    if (!fits(result.size()))
        return;
    TakeSnapshot(m_editor);
    pane->setText(result);
    pane->setSelStart(int(caret));
    RefreshColouring(m_editor);
    m_position = caret;
    m_origin += shiftBeforeOrigin;
}

void CheckSpelling(Editor& editor)
{
    EditPane* pane = ActivePane(editor);
    if (!pane)
        return;
    PageSpeller page;
    {
        // The block ends the busy cursor before a message or the dialog appears.
        const BusyCursor busy(editor.ui);
        page = editor.state.spelling.spellerFor(pane->text(), editor.state.paths.ProgramFolder);
    }
    if (!page.speller) {
        editor.ui.message(page.trouble, MessageIcon::Exclamation);
        return;
    }
    SpellCheckSession session(editor, *page.speller);
    if (session.next()) {
        ExtrasBarForModal(editor, false);
        editor.ui.dialogs.run<Dialog::SpellCheck>(editor, session);
        ExtrasBarForModal(editor, true);
    }
    // A dialog closed before the end leaves its word current, and says nothing.
    if (!session.current())
        editor.ui.message(SpellCheckDoneMessage, MessageIcon::Information, MessageButtons::Ok, SpellCheckCaption);
    FocusVisiblePane(editor);
}

} // namespace qhtml
