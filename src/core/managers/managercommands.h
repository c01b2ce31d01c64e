#pragma once

namespace qhtml {

class CommandTable;
struct Editor;

// Tools > "&URL Manager": the URL manager, with the dialog marker waiting in WizardResult; after OK
// WizardResult holds the URL of the last entry stored. True when OK stored a list that was not empty.
bool OpenUrlManager(Editor& editor);

// Registers the commands of the managers.
void AddManagerCommands(CommandTable& commands);

} // namespace qhtml
