#pragma once

namespace qhtml {

class CommandTable;

// Registers the imports: File > "&Import" > "&Rich Text > HTML" and "&Text > HTML", and the Insert
// menu's "&Text File".
void AddImportCommands(CommandTable& commands);

} // namespace qhtml
