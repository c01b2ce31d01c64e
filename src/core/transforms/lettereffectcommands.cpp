/*
 * Applies the letter effects to the selection in the active pane. The pure functions of
 * lettereffects build the new text, which then goes in either directly through setSelText or by
 * way of the shared tagPair and InsertWizardResult, which folds the tags to the person's case.
 */
#include "core/transforms/lettereffectcommands.h"

#include "core/base/commands/activepane.h"
#include "core/base/commands/snapshot.h"
#include "core/base/ports/editor.h"
#include "core/base/ports/editpane.h"
#include "core/base/ports/ui.h"
#include "core/base/program/programstate.h"
#include "core/tags/tagprimitives.h"
#include "core/transforms/lettereffects.h"
#include "core/transforms/paneedits.h"

namespace qhtml {

namespace {

// Puts generated text in place of the selection in the tag case, as a wizard's result goes in.
void insertInTagCase(Editor& editor, const QString& text)
{
    // The whole text travels as a start tag with an empty end tag, so it is also remembered as a
    // lone tag for Repeat Last Tag.
    editor.state.tags.tagPair = {text, QString()};
    InsertWizardResult(editor);
}

} // namespace

void BigFirstLetter(Editor& editor)
{
    EditPane* pane = SnapshotActivePane(editor);
    if (!pane)
        return;
    // Going straight to the pane skips the folding and leaves the last tag pair as it was.
    if (RequireSelection(editor, *pane))
        pane->setSelText(bigFirstLetter(pane->selText()));
}

void AllBigFirstLetter(Editor& editor)
{
    EditPane* pane = SnapshotActivePane(editor);
    if (!pane)
        return;
    // Exactly 100 still passes; 101 is left alone.
    if (!RequireSelection(editor, *pane) || pane->selLength() > SpecialTextLimit)
        return;
    insertInTagCase(editor, allBigFirstLetters(pane->selText()));
}

void WaveLetters(Editor& editor)
{
    EditPane* pane = ActivePane(editor);
    if (!pane || !RequireSelection(editor, *pane))
        return;
    // The checks stand before the snapshot, so a refused selection adds no undo state.
    if (pane->selLength() > SpecialTextLimit) {
        editor.ui.message(QStringLiteral("Sorry too much text"), MessageIcon::Information, MessageButtons::Ok,
                          QStringLiteral("Selected Text!"));
        return;
    }
    TakeSnapshot(editor);
    insertInTagCase(editor, waveLetters(pane->selText()));
}

void BlinkingText(Editor& editor)
{
    WrapSelectionInTag(editor, QStringLiteral("blink"));
}

} // namespace qhtml
