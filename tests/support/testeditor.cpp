/*
 * Opens document windows for core tests through the program's own loading, tab and undo functions.
 * openMarked builds on openWindow, and both leave the window's slot marked as unchanged.
 */
#include "testeditor.h"

#include "core/base/commands/snapshot.h"

#include "core/base/commands/framecommands.h"
#include "core/base/commands/activepane.h"
#include "core/documents/documentwindows.h"
#include "core/documents/undo.h"
#include "markedpane.h"

namespace qhtml::test {

TestEditor::TestEditor()
{
    state.paths.ProgramFolder = home.programFolder();
}

DocumentWindow& TestEditor::openWindow(const QString& text, const QString& caption)
{
    const int slot = state.documents.FindFreeSlot();
    DocumentWindow& window = LoadDocumentWindow(editor, slot);
    window.setCaption(caption.isEmpty() ? QStringLiteral("Untitled.htm:%1").arg(slot) : caption);
    state.documents.tabs.append({slot, window.caption()});
    RefreshTabs(editor);
    ActivateDocumentWindow(editor, window);
    window.visiblePane().setText(text);
    // Cleared after the text is set, so that filling the pane does not count as an edit; the
    // display is refreshed from the flag afterwards.
    state.documents.slot(slot).changed = false;
    ShowActiveChangeState(editor);
    EmptyUndo(editor, window);
    return window;
}

DocumentWindow& TestEditor::openMarked(const QString& marked)
{
    DocumentWindow& window = openWindow();
    setMarked(window.visiblePane(), marked);
    // setMarked has written to the pane since openWindow cleared the flag.
    state.documents.slot(window.slot()).changed = false;
    ShowActiveChangeState(editor);
    return window;
}

MemoryPane& TestEditor::pane()
{
    // Needs an active pane that is a MemoryPane, which views made by frame.makeView need not have.
    return static_cast<MemoryPane&>(*ActivePane(editor));
}

MemoryPane& TestEditor::paneOf(int slot)
{
    return static_cast<MemoryPane&>(state.documents.window(slot)->visiblePane());
}

} // namespace qhtml::test
