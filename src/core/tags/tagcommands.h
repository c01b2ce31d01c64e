#pragma once

namespace qhtml {

class CommandTable;

// Registers the tag commands of the toolbar: repeat, comment, line break, bold, italics,
// paragraph, center and delete.
void AddTagCommands(CommandTable& commands);

} // namespace qhtml
