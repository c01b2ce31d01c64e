#pragma once

#include "core/base/commands/commandtable.h"

#include <QString>

namespace qhtml {

struct Editor;

// Runs the toolbar buttons: each button's key is the key of its command.
class ToolbarDispatcher
{
public:
    explicit ToolbarDispatcher(const CommandTable& commands) : m_commands(commands) {}

    // Whether pressing the key runs a command.
    bool handles(const QString& key) const { return m_commands.contains(key); }

    // A button press. Undo runs alone. Any other key with a command: both strings of TagPair are
    // emptied, the active pane takes the focus and an undo snapshot is taken; the command runs;
    // unless it stopped early the visible pane takes the focus. A key without a command does
    // nothing.
    void press(Editor& editor, const QString& key) const;

private:
    const CommandTable& m_commands;
};

} // namespace qhtml
