#include "core/documents/documentcontroller.h"

#include "core/base/commands/buttonkeys.h"
#include "core/base/commands/framecommands.h"
#include "core/base/commands/snapshot.h"
#include "core/base/ports/editor.h"
#include "core/base/ports/mainframe.h"
#include "core/base/ports/ui.h"
#include "core/base/program/programstate.h"
#include "core/base/text/lineends.h"
#include "core/base/text/pathtext.h"
#include "core/documents/documentwindows.h"
#include "core/documents/savedocument.h"
#include "core/documents/undo.h"

#include <algorithm>

namespace qhtml {

namespace {

// How far live colouring looks for the bracket that belongs to the one typed.
constexpr int BracketReach = 100;

} // namespace

DocumentController::DocumentController(Editor& editor, DocumentWindow& window)
    : m_editor(editor), m_window(window)
{
}

void DocumentController::paneTextChanged(EditPane& pane)
{
    ProgramState& state = m_editor.state;
    if (state.colouring.ColouringBusy || m_restoring)
        return;
    const QString text = pane.text();
    // A change may not take the pane past the text space; a large document opened while large
    // documents were on may still be edited after they are turned off, as long as it does not grow.
    if (!LimitsInEffect(state).holds(text.size()) && text.size() > m_accepted.text.size()) {
        refuseTextSpace(pane);
        return;
    }
    m_accepted.text = text;
    state.documents.slot(m_window.slot()).changed = true;
    state.recovery.documentChanged(m_window.slot());
    SetChangeState(m_editor, ChangeState::Changed);
    if (&pane == &m_window.paneFor(state.settings.WordWrap)) {
        EditPane& other = m_window.otherPane(pane);
        if (other.text() != text)
            other.setText(text);
    }
}

// A change that would take the pane past the text space is taken back whole: nothing the author
// wrote is cut off.
void DocumentController::refuseTextSpace(EditPane& pane)
{
    m_restoring = true;
    pane.setText(m_accepted.text);
    pane.setSelStart(m_accepted.selStart);
    pane.setSelLength(m_accepted.selLength);
    m_restoring = false;
    m_editor.ui.message(TextSpaceMessage);
}

void DocumentController::paneSelectionChanged(EditPane& pane)
{
    if (m_restoring)
        return;
    if (pane.selLength() == LineEnd.size() && pane.selText() == LineEnd)
        pane.setSelLength(0);
    m_accepted.selStart = pane.selStart();
    m_accepted.selLength = pane.selLength();
}

bool DocumentController::paneKeyPress(EditPane& pane, QChar character)
{
    if (character != u' ')
        TakeSnapshot(m_editor);
    if (!m_editor.state.settings.AutoColourHtml || pane.selStart() == 0 || pane.selLength() > 0)
        return true;
    if (character == u'>')
        return !colourClosingBracket(pane);
    if (character == u'<')
        return !colourOpeningBracket(pane);
    return true;
}

// Typing ">": the tag it closes turns TagColour, or an earlier ">" without its "<" turns ErrorColour.
// True when the ">" went in here.
bool DocumentController::colourClosingBracket(EditPane& pane)
{
    const AppSettings& settings = m_editor.state.settings;
    const QString text = pane.text();
    const int caret = pane.selStart();
    const int lowest = std::max(caret - BracketReach - 1, 0);
    int found = caret - 1;
    while (found >= lowest && text.at(found) != u'<' && text.at(found) != u'>')
        --found;
    if (found < lowest)
        return false;
    pane.setSelStart(found);
    if (text.at(found) == u'<') {
        pane.setSelLength(caret - found);
        pane.setSelColor(settings.TagColour);
    } else {
        pane.setSelLength(1);
        pane.setSelColor(settings.ErrorColour);
    }
    pane.setSelStart(caret);
    pane.setSelText(QStringLiteral(">"));
    pane.setSelColor(0);
    return true;
}

// Typing "<": the tag it opens turns TagColour through its ">", or the new "<" alone turns
// ErrorColour when another "<" comes first. True when the "<" went in here.
bool DocumentController::colourOpeningBracket(EditPane& pane)
{
    const AppSettings& settings = m_editor.state.settings;
    const QString text = pane.text();
    const int caret = pane.selStart();
    const int highest = std::min(caret + BracketReach - 1, int(text.size()) - 1);
    int found = caret;
    while (found <= highest && text.at(found) != u'<' && text.at(found) != u'>')
        ++found;
    if (found > highest)
        return false;
    const bool closes = text.at(found) == u'>';
    pane.setSelText(QStringLiteral("<"));
    pane.setSelStart(caret);
    pane.setSelLength(closes ? found + 2 - caret : 1);
    pane.setSelColor(closes ? settings.TagColour : settings.ErrorColour);
    pane.setSelStart(caret + 1);
    return true;
}

void DocumentController::windowActivated()
{
    ProgramState& state = m_editor.state;
    if (state.extrasBar.open)
        m_editor.frame.setExtrasBarVisible(true);
    state.documents.activeIndex = m_window.slot();
    paneGotFocus();
    ShowActiveChangeState(m_editor);
    SelectTabOf(m_editor, m_window.slot());
}

void DocumentController::paneGotFocus()
{
    m_editor.state.frame.setFileNamePanel(fileNamePart(m_window.caption()));
    // The Find dialog stays in front of the page it searches.
    if (m_editor.frame.toolWindowOpen(ToolWindow::Find))
        m_editor.frame.raiseToolWindow(ToolWindow::Find);
}

bool DocumentController::requestClose()
{
    if (!SavePrompt(m_editor, m_window))
        return false;
    UnloadDocumentWindow(m_editor, m_window);
    m_accepted = PaneSnapshot();
    return true;
}

} // namespace qhtml
