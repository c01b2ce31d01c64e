#pragma once

#include "core/tags/toolbars.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace qhtml {

struct Editor;

// How a toolbar command ended. After one that ran to its end the visible pane takes the focus;
// one that stopped early (a cancelled dialog, a preview) leaves the focus where it is.
enum class CommandEnd { Finished, Stopped };

using ToolbarCommand = std::function<CommandEnd(Editor&)>;

// Runs the toolbar buttons by key. It starts with Undo and the tag and edit commands (repeat,
// comment, br, bold, italics, para, center, cut, copy, paste, delete); the windows add the
// commands whose dialogs, files and windows live elsewhere with setCommand.
class ToolbarDispatcher
{
public:
    ToolbarDispatcher();

    // Adds or replaces the command of a key.
    void setCommand(const QString& key, ToolbarCommand command);
    // Whether pressing the key runs a command.
    bool handles(const QString& key) const;
    // The keys of the buttons that run no command yet, in order; gaps are left out.
    QStringList keysWithoutCommand(const std::vector<ToolbarButton>& buttons) const;

    // A button press. Undo runs first and alone. Any other key with a command: both strings of
    // TagPair are emptied, the active pane takes the focus and an undo snapshot is taken; the
    // command runs; unless it stopped early the visible pane takes the focus. A key without a
    // command does nothing.
    void press(Editor& editor, const QString& key) const;

private:
    QHash<QString, ToolbarCommand> m_commands;
};

} // namespace qhtml
