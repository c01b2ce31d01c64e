/*
 * Runs the command behind a toolbar key, with the tag state, focus and snapshot prepared before it
 * and the focus settled after it.
 */
#include "core/tags/toolbardispatcher.h"

#include "core/base/commands/activepane.h"
#include "core/base/commands/buttonkeys.h"
#include "core/base/commands/snapshot.h"
#include "core/base/ports/editor.h"
#include "core/base/ports/editpane.h"
#include "core/base/program/programstate.h"

namespace qhtml {

void ToolbarDispatcher::press(Editor& editor, const QString& key) const
{
    if (key == ButtonKey::Undo) {
        // Returns before the snapshot below, so pressing Undo records no new state.
        m_commands.run(editor, key); // undo gives the pane the focus first
        return;
    }
    if (!handles(key))
        return;
    // No text from an earlier command is left for this one.
    editor.state.tags.tagPair = TagPair();
    if (EditPane* pane = ActivePane(editor))
        pane->setFocus();
    TakeSnapshot(editor);
    if (m_commands.run(editor, key) == CommandEnd::Finished)
        FocusVisiblePane(editor);
}

} // namespace qhtml
