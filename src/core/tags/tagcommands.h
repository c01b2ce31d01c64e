#pragma once

#include "core/base/commands/commandtable.h"

#include <QString>

namespace qhtml {

// A command that wraps the selection in the named element (WrapSelectionInTag).
CommandRun wrapping(const QString& name);

// Registers the tag commands of the toolbar: repeat, comment, line break, bold, italics,
// paragraph, center and delete.
void AddTagCommands(CommandTable& commands);

} // namespace qhtml
