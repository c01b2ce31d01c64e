/*
 * Holds commands in registration order and finds them by a linear scan for the exact key. Running
 * and listing work on that same vector, while the static helpers evaluate a Command's optional
 * rules and give a default for an empty one. The two adapters wrap plain functions as CommandRun.
 */
#include "core/base/commands/commandtable.h"

#include <QtGlobal>

#include <algorithm>

namespace qhtml {

void CommandTable::add(Command command)
{
    Q_ASSERT_X(!contains(command.key), "CommandTable::add", qPrintable(command.key));
    m_commands.push_back(std::move(command));
}

const Command* CommandTable::find(const QString& key) const
{
    const auto found = std::find_if(m_commands.begin(), m_commands.end(),
                                    [&key](const Command& command) { return command.key == key; });
    // Points into the vector, so it holds only until the next add, which may reallocate.
    return found == m_commands.end() ? nullptr : &*found;
}

CommandEnd CommandTable::run(Editor& editor, const QString& key) const
{
    const Command* command = find(key);
    // The enabled rule is not consulted here; callers that must respect it ask isEnabled first.
    return command ? command->run(editor) : CommandEnd::Stopped;
}

QStringList CommandTable::keys() const
{
    QStringList keys;
    for (const Command& command : m_commands)
        keys << command.key;
    return keys;
}

bool CommandTable::isEnabled(const Command& command, const Editor& editor)
{
    // Tested first because calling an empty std::function throws.
    return !command.enabled || command.enabled(editor);
}

bool CommandTable::isVisible(const Command& command, const Editor& editor)
{
    return !command.visible || command.visible(editor);
}

QString CommandTable::labelOf(const Command& command, const Editor& editor)
{
    return command.label ? command.label(editor) : command.caption;
}

CommandRun finishing(void (*run)(Editor&))
{
    return [run](Editor& editor) {
        run(editor);
        return CommandEnd::Finished;
    };
}

CommandRun finishingIf(bool (*run)(Editor&))
{
    return [run](Editor& editor) { return run(editor) ? CommandEnd::Finished : CommandEnd::Stopped; };
}

} // namespace qhtml
