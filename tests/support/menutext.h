#pragma once

#include "core/base/commands/menus.h"

#include <QStringList>

#include <vector>

namespace qhtml {
class CommandTable;
}

namespace qhtml::test {

// A menu as lines, one per item in order: "caption\tshortcut" (the tab only with a shortcut),
// "-" for a separator, a submenu's caption with its items after it, each indented by two blanks.
QStringList menuText(const std::vector<MenuItem>& items, const CommandTable& commands, const QString& indent = {});

// The panes' pop-up menu as menuText writes it.
extern const QStringList PanePopupMenuText;

} // namespace qhtml::test
