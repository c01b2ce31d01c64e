/*
 * Builds the toolbar's tag commands out of the tag primitives and registers them under their
 * button keys. wrapping turns an element name into a command, comment reports its own outcome, and
 * the other functions are passed through finishing.
 */
#include "core/tags/tagcommands.h"

#include "core/base/commands/buttonkeys.h"
#include "core/base/commands/commandtable.h"
#include "core/tags/tagprimitives.h"
#include "core/tags/toolbarcommands.h"

namespace qhtml {

CommandRun wrapping(const QString& name)
{
    // Captures the name by value, because the command runs after wrapping has returned.
    return [name](Editor& editor) {
        WrapSelectionInTag(editor, name);
        return CommandEnd::Finished;
    };
}

namespace {

CommandEnd comment(Editor& editor)
{
    return InsertComment(editor, true) ? CommandEnd::Finished : CommandEnd::Stopped;
}

} // namespace

void AddTagCommands(CommandTable& commands)
{
    commands.add({ButtonKey::Repeat, QString(), QString(), finishing(RepeatLastTag)});
    commands.add({ButtonKey::Comment, QString(), QString(), comment});
    commands.add({ButtonKey::LineBreak, QString(), QString(), finishing(InsertLineBreak)});
    // WrapSelectionInTag folds the name at each run, so a changed UppercaseTags takes effect
    // without registering again.
    commands.add({ButtonKey::Bold, QString(), QString(), wrapping(QStringLiteral("B"))});
    commands.add({ButtonKey::Italics, QString(), QString(), wrapping(QStringLiteral("I"))});
    commands.add({ButtonKey::Paragraph, QString(), QString(), wrapping(QStringLiteral("p"))});
    commands.add({ButtonKey::Center, QString(), QString(), finishing(CentreSelection)});
    commands.add({ButtonKey::Delete, QString(), QString(), finishing(DeleteSelectedText)});
}

} // namespace qhtml
