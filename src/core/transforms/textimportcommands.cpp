/*
 * Ties three command keys to their menu texts and handlers. ImportText and InsertTextFile tell by
 * a bool whether text was inserted, which is what finishingIf takes; the empty third field leaves
 * the entries without a shortcut.
 */
#include "core/transforms/textimportcommands.h"

#include "core/base/commands/commandkeys.h"
#include "core/base/commands/commandtable.h"
#include "core/transforms/rtfimport.h"
#include "core/transforms/textimport.h"

namespace qhtml {

void AddImportCommands(CommandTable& commands)
{
    commands.add({CommandKey::ImportRichText, QStringLiteral("&Rich Text > HTML"), QString(), finishingIf(ImportRichText)});
    commands.add({CommandKey::ImportText, QStringLiteral("&Text > HTML"), QString(), finishingIf(ImportText)});
    commands.add({CommandKey::InsertTextFile, QStringLiteral("&Text File"), QString(), finishingIf(InsertTextFile)});
}

} // namespace qhtml
