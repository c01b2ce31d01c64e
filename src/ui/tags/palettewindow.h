#pragma once

#include "core/tags/palettes.h"

#include <QFrame>

class QListWidget;
class QVBoxLayout;

namespace qhtml {

class CommandTable;
struct Editor;

// An open palette: a borderless pop-up below its button listing the palette's entries (and the
// colour palette's swatches, or the Custom palette's list of custom tags with "Add a new custom
// tag"), with "&Close" and a disabled "&Help". It closes after an entry ran,
// on "&Close", and when it loses the activation (a click elsewhere).
class PaletteWindow : public QFrame
{
    Q_OBJECT

public:
    // An entry whose command is not in the table is shown disabled.
    PaletteWindow(Editor& editor, const CommandTable& commands, const Palette& palette, QWidget* parent = nullptr);

private:
    void addCustomTags(QVBoxLayout& layout);
    void refillCustomTags();
    void addEntries(QVBoxLayout& layout);
    void addSwatches(QVBoxLayout& layout);
    void run(const PaletteEntry& entry);
    void chooseColour();

    Editor& m_editor;
    const Palette& m_palette;
    const CommandTable& m_commands;
    QListWidget* m_customTags = nullptr;
};

} // namespace qhtml
