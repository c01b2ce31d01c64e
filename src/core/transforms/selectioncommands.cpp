/*
 * Runs the commands that rewrite the selected text or, for backslashes, the whole text. The tag
 * and line break commands pass a plain text function to a shared rewrite, while the others take
 * the snapshot themselves and then work on the pane it returns. Sorting also checks the selection
 * and asks for an order before it changes the text.
 */
#include "core/transforms/selectioncommands.h"

#include "core/base/commands/markers.h"
#include "core/base/commands/modaldialog.h"
#include "core/base/ports/editor.h"
#include "core/base/ports/editpane.h"
#include "core/base/ports/ui.h"
#include "core/base/program/programstate.h"
#include "core/transforms/paneedits.h"
#include "core/transforms/selectiontransforms.h"
#include "core/transforms/sortlines.h"

namespace qhtml {

namespace {

// Takes a snapshot and changes the case of the selected text, if any. The person's own text
// follows the full case rules of its script, unlike tags.
void changeSelectionCase(Editor& editor, bool upper)
{
    EditPane* pane = SnapshotActivePane(editor);
    if (!pane || pane->selLength() == 0)
        return;
    const QString text = pane->selText();
    // The length can change: a German sharp s becomes "SS" in upper case.
    pane->setSelText(upper ? text.toUpper() : text.toLower());
}

} // namespace

void StripHtml(Editor& editor)
{
    RewriteActiveSelection(editor, withoutTags);
}

void AddCarriageReturns(Editor& editor)
{
    RewriteActiveSelection(editor, withBreaksAfterTags);
}

void AddLineBreaks(Editor& editor)
{
    RewriteActiveSelection(editor, withBreakTagsAtLineEnds);
}

void ConvertBackslashes(Editor& editor)
{
    EditPane* pane = SnapshotActivePane(editor);
    if (!pane)
        return;
    // Read before the text is replaced. It still fits afterwards, as each backslash becomes one
    // slash.
    const int selLength = pane->selLength();
    replaceWholeText(*pane, withSlashes(pane->text()));
    if (editor.state.settings.KeepSelectedText)
        pane->setSelLength(selLength);
}

void UppercaseSelection(Editor& editor)
{
    changeSelectionCase(editor, true);
}

void LowercaseSelection(Editor& editor)
{
    changeSelectionCase(editor, false);
}

bool SortSelectedLines(Editor& editor)
{
    EditPane* pane = SnapshotActivePane(editor);
    if (!pane)
        return false;
    // Read before the dialog runs and the text is replaced, so that the sorted block can be
    // selected from the same place.
    const int selStart = pane->selStart();
    const QString selected = pane->selText();
    if (selected.isEmpty()) {
        editor.ui.message(QStringLiteral("No Selected Lines"));
        return false;
    }
    const std::optional<QStringList> lines = linesToSort(selected);
    if (!lines) {
        editor.ui.message(QStringLiteral("No Multi Line Selected Text"));
        return false;
    }
    const bool sorted = RunModalDialog(editor, Marker::SortCancel, [&]() -> DialogResult {
        const std::optional<SortOrder> order = editor.ui.dialogs.run<Dialog::SortLines>(editor, *lines);
        // No order means the dialog was left without a choice; no text is handed on and the pane
        // keeps its lines.
        if (!order)
            return std::nullopt;
        return TagPair{sortedText(*lines, *order), QString()};
    });
    if (!sorted)
        return false;
    // The sorted text comes back through the editor's tag state, since RunModalDialog itself only
    // tells whether there is a result.
    const QString result = editor.state.tags.WizardResult();
    pane->setSelText(result);
    pane->setSelStart(selStart);
    // The new length, not the old one, as the sorted block may gain a line end.
    pane->setSelLength(int(result.size()));
    pane->setFocus();
    return true;
}

} // namespace qhtml
