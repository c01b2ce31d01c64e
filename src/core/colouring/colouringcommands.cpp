/*
 * Registers two commands that repaint the active pane. One colours the markup directly; the other
 * leaves a request in WizardResult and lets RefreshColouring act on it.
 */
#include "core/colouring/colouringcommands.h"

#include "core/base/commands/commandkeys.h"
#include "core/base/commands/commandtable.h"
#include "core/base/commands/markers.h"
#include "core/base/ports/editor.h"
#include "core/base/program/programstate.h"
#include "core/colouring/colourview.h"

namespace qhtml {

namespace {

// Gives ColourHtml, which has a second parameter with a default, the one-parameter form used for
// the table.
void ColourWholeView(Editor& editor)
{
    ColourHtml(editor);
}

void PlainColourView(Editor& editor)
{
    // Must be set before the refresh, which would otherwise follow AutoColourHtml.
    editor.state.tags.WizardResult() = Marker::PlainViewRequest;
    RefreshColouring(editor);
}

} // namespace

void AddColouringCommands(CommandTable& commands)
{
    commands.add({CommandKey::ColourView, QStringLiteral("&Colour HTML View"), QStringLiteral("F12"), finishing(ColourWholeView)});
    commands.add({CommandKey::PlainView, QStringLiteral("&Plain Colour View"), QStringLiteral("F11"), finishing(PlainColourView)});
}

} // namespace qhtml
