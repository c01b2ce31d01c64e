/*
 * Carries out what a palette entry asks for on the active pane. RunPaletteEntry picks the action
 * and hands back the two kinds that need the palette window; InsertPickedColour serves the colour
 * dialog. Both colour paths end in insertColourCode.
 */
#include "core/tags/paletteentries.h"

#include "core/base/commands/activepane.h"
#include "core/base/commands/snapshot.h"
#include "core/base/ports/editor.h"
#include "core/base/ports/editpane.h"
#include "core/base/ports/ui.h"
#include "core/base/program/programstate.h"
#include "core/base/text/colourcodes.h"
#include "core/base/text/tagcase.h"
#include "core/documents/undo.h"
#include "core/tags/palettes.h"
#include "core/tags/tagprimitives.h"
#include "core/tags/toolbarcommands.h"

namespace qhtml {

namespace {

// A colour code goes in as it is: colour codes are always upper case.
void insertColourCode(EditPane& pane, const QString& code)
{
    pane.setSelText(code);
    pane.setFocus();
}

} // namespace

void InsertAttribute(Editor& editor, const QString& text)
{
    EditPane* pane = ActivePane(editor);
    if (!pane)
        return;
    TakeSnapshot(editor);
    // With UppercaseTags on, "align=left" becomes " ALIGN=LEFT"; the space parts it from the text
    // before it.
    const QString attribute = u' ' + foldWhole(text, editor.state.settings.UppercaseTags);
    pane->setSelText(attribute);
    FocusVisiblePane(editor);
    // After the insertion the caret stands behind the last quote, so one step back puts it between
    // the two.
    if (attribute.endsWith(u'"'))
        pane->setSelStart(pane->selStart() - 1);
    editor.state.tags.lastTagPair = {attribute, QString()};
}

bool RunPaletteEntry(Editor& editor, const PaletteEntry& entry)
{
    // Tested before the pane is looked up, so these entries are handed back even when no pane is
    // active.
    if (entry.action == PaletteAction::Command || entry.action == PaletteAction::ChooseColour)
        return false;
    EditPane* pane = ActivePane(editor);
    // True here means that the palette window has nothing left to run, not that text was inserted.
    if (!pane)
        return true;
    switch (entry.action) {
    case PaletteAction::Wrap:
        WrapSelectionInTag(editor, entry.text);
        break;
    case PaletteAction::StartTag:
        InsertStartTag(editor, entry.text);
        break;
    case PaletteAction::Attribute:
        InsertAttribute(editor, entry.text);
        break;
    case PaletteAction::Swatch:
        insertColourCode(*pane, ColourCode(entry.colour));
        break;
    case PaletteAction::Comment:
        InsertComment(editor, false);
        break;
    // These two have already returned above; they are listed so that the switch names them too.
    case PaletteAction::Command:
    case PaletteAction::ChooseColour:
        break;
    }
    pane->setFocus();
    return true;
}

bool InsertPickedColour(Editor& editor, ColourNumber start)
{
    const std::optional<ColourNumber> chosen = editor.ui.pickColour(start);
    if (!chosen)
        return false;
    const ColourComponentValues parts = ColourComponents(*chosen);
    // A chosen colour gives true even without a pane to put it in; only a cancelled dialog gives
    // false.
    if (EditPane* pane = ActivePane(editor))
        insertColourCode(*pane, ColourCode(parts.red, parts.green, parts.blue));
    return true;
}

} // namespace qhtml
