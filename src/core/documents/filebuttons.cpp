#include "documents/filebuttons.h"

#include "app/buttonkeys.h"
#include "app/editor.h"
#include "app/framecommands.h"
#include "app/programstate.h"
#include "documents/opendocument.h"
#include "documents/savedocument.h"
#include "tags/tagprimitives.h"

#include <QDir>

namespace qhtml {

namespace {

void enableSaveAllByChanges(Editor& editor)
{
    editor.state.frame.setButtonEnabled(ButtonKey::SaveAll, editor.state.documents.anyChanged());
}

} // namespace

void OpenButton(Editor& editor)
{
    ExtrasBarForModal(editor, false);
    OpenCommand(editor);
    LayoutBars(editor);
    ExtrasBarForModal(editor, true);
}

void SaveButton(Editor& editor)
{
    QDir::setCurrent(editor.state.settings.HtmlFolder);
    SaveActive(editor);
    LayoutBars(editor);
    enableSaveAllByChanges(editor);
}

void SaveAllButton(Editor& editor)
{
    QDir::setCurrent(editor.state.settings.HtmlFolder);
    SaveAll(editor);
    LayoutBars(editor);
    enableSaveAllByChanges(editor);
}

} // namespace qhtml
