#pragma once

#include "core/base/text/colournumber.h"

#include <QString>

#include <vector>

namespace qhtml {

// What clicking a palette entry does.
enum class PaletteAction {
    Wrap,      // WrapSelectionInTag with the entry's text as the element name
    StartTag,  // InsertStartTag with it
    Attribute, // InsertAttribute with the entry's text
    Swatch,    // the code of the entry's colour replaces the selection: no tag case, no pressed colouring
    Comment,   // the Comment command, leaving Repeat Last Tag alone
    Command,   // runs the command of the entry's key (a wizard)
    ChooseColour, // the colour dialog; the chosen colour's code replaces the selection
};

// One clickable entry of a palette.
struct PaletteEntry
{
    int index = 0; // its place in the window's control array (in the colour palette the two text
                   // entries and the swatches are counted apart)
    QString caption{};
    PaletteAction action = PaletteAction::Wrap;
    QString text{};          // the element name (Wrap, StartTag) or the attribute text (Attribute)
    ColourNumber colour = 0; // a swatch's colour
    QString command{};       // the key of the command a Command entry runs

    bool operator==(const PaletteEntry&) const = default;
};

// One palette: the strip's button that opens it, its window and its entries.
struct Palette
{
    QString buttonName;    // the strip's button ("Command11")
    QString buttonCaption; // "Page »"
    QString windowName;    // "Pull11"
    QString caption;       // the window's caption
    std::vector<PaletteEntry> entries; // in their order on screen
    bool closesAfterEntry = true;      // the Table palette closes only when it loses the activation
    bool listsCustomTags = false;      // the Custom palette shows the custom tags instead of entries
};

// The colour palette lays its swatches out in rows of this many.
constexpr int SwatchesPerRow = 4;

// The palette strip's eleven palettes, left to right.
const std::vector<Palette>& Palettes();

} // namespace qhtml
