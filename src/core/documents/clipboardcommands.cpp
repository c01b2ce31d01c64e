/*
 * Moves text between the active pane's selection and the clipboard. Without an active pane the
 * commands do nothing. Cut and Paste change the pane and take a snapshot before they do; Copy and
 * Append only read it. After a cut, copy or paste that went through, the pane gets the focus.
 */
#include "core/documents/clipboardcommands.h"

#include "core/base/commands/activepane.h"
#include "core/base/commands/snapshot.h"
#include "core/base/ports/editor.h"
#include "core/base/ports/editpane.h"
#include "core/base/ports/ui.h"
#include "core/documents/undo.h"

namespace qhtml {

namespace {

// Copies the selection to the clipboard; false when nothing is selected.
bool copyToClipboard(Editor& editor, EditPane& pane)
{
    if (pane.selLength() == 0)
        return false;
    editor.ui.setClipboardText(pane.selText());
    return true;
}

} // namespace

void CutSelection(Editor& editor)
{
    EditPane* pane = ActivePane(editor);
    if (!pane)
        return;
    // Comes before the selection is removed, so that the snapshot holds the text still uncut.
    TakeSnapshot(editor);
    if (!copyToClipboard(editor, *pane))
        return;
    pane->setSelText(QString());
    pane->setFocus();
}

void CopySelection(Editor& editor)
{
    EditPane* pane = ActivePane(editor);
    if (pane && copyToClipboard(editor, *pane))
        pane->setFocus();
}

void PasteClipboard(Editor& editor)
{
    EditPane* pane = ActivePane(editor);
    if (!pane)
        return;
    TakeSnapshot(editor);
    const QString text = editor.ui.clipboardText();
    if (text.isEmpty())
        return;
    pane->setSelText(text);
    pane->setFocus();
}

void AppendToClipboard(Editor& editor)
{
    EditPane* pane = ActivePane(editor);
    // Without the length test, an empty selection would still set the clipboard again, to its own
    // text.
    if (pane && pane->selLength() > 0)
        editor.ui.setClipboardText(editor.ui.clipboardText() + pane->selText());
}

} // namespace qhtml
