/*
 * Runs the open and save commands for the toolbar buttons and brings the bars up to date
 * afterwards.
 */
#include "core/documents/filebuttons.h"

#include "core/base/commands/buttonkeys.h"
#include "core/base/commands/framecommands.h"
#include "core/base/commands/modaldialog.h"
#include "core/base/ports/editor.h"
#include "core/base/program/programstate.h"
#include "core/documents/opendocument.h"
#include "core/documents/savedocument.h"

namespace qhtml {

namespace {

void enableSaveAllByChanges(Editor& editor)
{
    editor.state.frame.setButtonEnabled(ButtonKey::SaveAll, editor.state.documents.anyChanged());
}

} // namespace

void OpenButton(Editor& editor)
{
    // This call and the one with true below belong together: the second must run whether or not a
    // document was opened.
    ExtrasBarForModal(editor, false);
    OpenCommand(editor);
    LayoutBars(editor);
    ExtrasBarForModal(editor, true);
}

void SaveButton(Editor& editor)
{
    SaveActive(editor);
    LayoutBars(editor);
    // The changes are looked up after the save, so a document just saved no longer counts.
    enableSaveAllByChanges(editor);
}

void SaveAllButton(Editor& editor)
{
    SaveAll(editor);
    LayoutBars(editor);
    enableSaveAllByChanges(editor);
}

} // namespace qhtml
