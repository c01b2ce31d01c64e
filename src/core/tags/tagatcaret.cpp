/*
 * Finds the HTML tag around the caret and lets the Tag Editor replace it. tagAtCaret only scans a
 * text and returns a span; DetectTagAtCaret selects that span in the active pane, runs the dialog
 * and writes its answer back. PaneDoubleClicked sets WizardResult before it starts the search, so
 * the value left there afterwards tells whether a tag was found.
 */
#include "core/tags/tagatcaret.h"

#include "core/base/commands/activepane.h"
#include "core/base/commands/markers.h"
#include "core/base/commands/modaldialog.h"
#include "core/base/commands/snapshot.h"
#include "core/base/ports/editor.h"
#include "core/base/ports/editpane.h"
#include "core/base/ports/ui.h"
#include "core/base/program/programstate.h"

#include <algorithm>

namespace qhtml {

namespace {

bool isTagBracket(QChar c)
{
    return c == u'<' || c == u'>';
}

} // namespace

std::optional<TagSpan> tagAtCaret(const QString& text, int caret)
{
    caret = std::clamp(caret, 0, int(text.size()));
    const int firstBefore = std::max(caret - TagSearchBefore, 0);
    int open = caret - 1;
    // With the caret at 3 in "a<b>c", open goes from 2 to 1 and close stays at 3, which gives
    // start 1 and length 3. With the caret at 0, open is -1 and the loop is skipped.
    while (open >= firstBefore && !isTagBracket(text.at(open)))
        --open;
    if (open < firstBefore || text.at(open) != u'<')
        return std::nullopt;
    const int lastAfter = std::min(caret + TagSearchAfter, int(text.size())) - 1;
    int close = caret;
    while (close <= lastAfter && !isTagBracket(text.at(close)))
        ++close;
    if (close > lastAfter || text.at(close) != u'>')
        return std::nullopt;
    return TagSpan{open, close + 1 - open};
}

void DetectTagAtCaret(Editor& editor)
{
    EditPane* pane = ActivePane(editor);
    if (!pane)
        return;
    const std::optional<TagSpan> span = tagAtCaret(pane->text(), pane->selStart());
    if (!span)
        return;
    pane->setSelStart(span->start);
    pane->setSelLength(span->length);
    const QString tag = pane->selText();
    QString& result = editor.state.tags.WizardResult();
    result = tag;
    ExtrasBarForModal(editor, false);
    // Taken before the dialog runs, while the pane still holds the old tag.
    TakeSnapshot(editor);
    const std::optional<QString> edited = editor.ui.dialogs.run<Dialog::TagEditor>(editor, tag);
    ExtrasBarForModal(editor, true);
    if (edited) {
        pane->setSelText(*edited);
        pane->setSelStart(span->start);
        pane->setSelLength(int(edited->size()));
    }
    // Reached after a cancel too. result refers into the state, so this overwrites the tag put
    // there above.
    result = Marker::TagEditRequest;
}

void PaneDoubleClicked(Editor& editor)
{
    editor.state.tags.WizardResult() = NoTagAtCaret;
    DetectTagAtCaret(editor);
}

} // namespace qhtml
