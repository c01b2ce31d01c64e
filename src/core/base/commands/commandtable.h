#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace qhtml {

struct Editor;

// How a command ended. After one that ran to its end the toolbar gives the visible pane the focus;
// one that stopped early (a cancelled dialog, a preview) leaves the focus where it is.
enum class CommandEnd { Finished, Stopped };

using CommandRun = std::function<CommandEnd(Editor&)>;
using CommandRule = std::function<bool(const Editor&)>;
using CommandText = std::function<QString(const Editor&)>;

// One thing the person can ask for, by menu, toolbar, palette, pop-up menu or key.
struct Command
{
    QString key;      // unique; the QAction's objectName wherever the command is placed
    QString caption;  // as menus show it, "&" before the access key; empty for a toolbar button's
    QString shortcut; // in QKeySequence's portable text ("Ctrl+Shift+F3"); empty for none
    CommandRun run;
    CommandRule enabled = {}; // empty: always enabled
    CommandRule checked = {}; // empty: not a check item
    CommandRule visible = {}; // empty: always visible
    CommandText label = {};   // empty: the caption; else the caption as the settings make it
};

// Every command of the program, each registered once under its key. Menus, toolbars, palettes,
// the pop-up menu and keys all place commands by key.
class CommandTable
{
public:
    // Registers a command; a key already taken is a programming error.
    void add(Command command);
    // The command of a key, or nullptr.
    const Command* find(const QString& key) const;
    bool contains(const QString& key) const { return find(key) != nullptr; }
    // Runs the command of a key; Stopped when there is none.
    CommandEnd run(Editor& editor, const QString& key) const;
    // Every key, in the order registered.
    QStringList keys() const;

    // What a place showing the command shows now.
    static bool isEnabled(const Command& command, const Editor& editor);
    static bool isVisible(const Command& command, const Editor& editor);
    static QString labelOf(const Command& command, const Editor& editor);

private:
    std::vector<Command> m_commands;
};

// A command that runs a function and always finishes.
CommandRun finishing(void (*run)(Editor&));
// A command that finishes when the function gives true (a dialog gave a result) and stops otherwise.
CommandRun finishingIf(bool (*run)(Editor&));

} // namespace qhtml
