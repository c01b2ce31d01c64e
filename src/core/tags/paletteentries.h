#pragma once

#include "core/base/text/colournumber.h"

#include <QString>

namespace qhtml {

struct Editor;
struct PaletteEntry;

// An attribute replaces the selection: one space and the text in the tag case (" NAME=" and two
// quotes for "name=\"\""). A text ending in a double quote leaves the caret between its quotes,
// any other the caret after it. Repeat Last Tag then inserts the same.
void InsertAttribute(Editor& editor, const QString& text);

// Runs a palette entry on the active pane, which then has the focus. False for an entry that
// runs a command or opens the colour dialog: the palette window runs those.
bool RunPaletteEntry(Editor& editor, const PaletteEntry& entry);

// "Choose A Colour": the colour dialog, starting from the given colour; the chosen colour's code
// replaces the selection. False when the dialog was cancelled: nothing changes.
bool InsertPickedColour(Editor& editor, ColourNumber start);

} // namespace qhtml
