#include "core/tags/toolbardispatcher.h"

#include "core/base/snapshot.h"

#include "core/base/activepane.h"
#include "core/base/buttonkeys.h"
#include "core/base/editor.h"
#include "core/base/editpane.h"
#include "core/base/programstate.h"
#include "core/documents/clipboardcommands.h"
#include "core/documents/undo.h"
#include "core/tags/tagprimitives.h"
#include "core/tags/toolbarcommands.h"

namespace qhtml {

namespace {

ToolbarCommand finishing(void (*command)(Editor&))
{
    return [command](Editor& editor) {
        command(editor);
        return CommandEnd::Finished;
    };
}

ToolbarCommand wrapping(const QString& name)
{
    return [name](Editor& editor) {
        WrapSelectionInTag(editor, name);
        return CommandEnd::Finished;
    };
}

CommandEnd comment(Editor& editor)
{
    return InsertComment(editor, true) ? CommandEnd::Finished : CommandEnd::Stopped;
}

bool isGap(ButtonStyle style)
{
    return style == ButtonStyle::Separator || style == ButtonStyle::Placeholder;
}

} // namespace

ToolbarDispatcher::ToolbarDispatcher()
    : m_commands{
          {ButtonKey::Repeat, finishing(RepeatLastTag)},
          {ButtonKey::Comment, comment},
          {ButtonKey::LineBreak, finishing(InsertLineBreak)},
          {ButtonKey::Bold, wrapping(QStringLiteral("B"))},
          {ButtonKey::Italics, wrapping(QStringLiteral("I"))},
          {ButtonKey::Paragraph, wrapping(QStringLiteral("p"))},
          {ButtonKey::Center, finishing(CentreSelection)},
          {ButtonKey::Cut, finishing(CutSelection)},
          {ButtonKey::Copy, finishing(CopySelection)},
          {ButtonKey::Paste, finishing(PasteClipboard)},
          {ButtonKey::Delete, finishing(DeleteSelectedText)},
      }
{
}

void ToolbarDispatcher::setCommand(const QString& key, ToolbarCommand command)
{
    m_commands.insert(key, std::move(command));
}

bool ToolbarDispatcher::handles(const QString& key) const
{
    return key == ButtonKey::Undo || m_commands.contains(key);
}

QStringList ToolbarDispatcher::keysWithoutCommand(const std::vector<ToolbarButton>& buttons) const
{
    QStringList keys;
    for (const ToolbarButton& button : buttons) {
        if (!isGap(button.style) && !handles(button.key))
            keys << button.key;
    }
    return keys;
}

void ToolbarDispatcher::press(Editor& editor, const QString& key) const
{
    if (key == ButtonKey::Undo) {
        UndoLast(editor); // it gives the pane the focus first
        return;
    }
    const auto command = m_commands.constFind(key);
    if (command == m_commands.constEnd())
        return;
    editor.state.tags.tagPair = TagPair();
    if (EditPane* pane = ActivePane(editor))
        pane->setFocus();
    TakeSnapshot(editor);
    if ((*command)(editor) == CommandEnd::Finished)
        FocusVisiblePane(editor);
}

} // namespace qhtml
