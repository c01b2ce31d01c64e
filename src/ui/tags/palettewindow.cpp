#include "ui/tags/palettewindow.h"

#include "core/base/activepane.h"
#include "core/base/commandtable.h"
#include "core/base/editor.h"
#include "core/base/programstate.h"
#include "core/tags/paletteentries.h"
#include "ui/base/plaintext.h"
#include "ui/tags/paletteentrylabel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace qhtml {

namespace {

// The colour the colour dialog starts from: the palette frame's fill.
constexpr ColourNumber FrameColour = 0xC0C0C0;

} // namespace

PaletteWindow::PaletteWindow(Editor& editor, const CommandTable& commands, const Palette& palette, QWidget* parent)
    : QFrame(parent, Qt::Popup), m_editor(editor), m_palette(palette), m_commands(commands)
{
    setObjectName(palette.windowName);
    setAttribute(Qt::WA_DeleteOnClose);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    addEntries(*layout);
    addSwatches(*layout);
    auto* buttons = new QHBoxLayout;
    auto* close = new QPushButton(QStringLiteral("&Close"), this);
    auto* help = new QPushButton(QStringLiteral("&Help"), this);
    close->setDefault(true);
    help->setEnabled(false);
    connect(close, &QPushButton::clicked, this, [this] {
        FocusVisiblePane(m_editor);
        this->close();
    });
    buttons->addWidget(close);
    buttons->addWidget(help);
    layout->addLayout(buttons);
}

void PaletteWindow::addEntries(QVBoxLayout& layout)
{
    for (const PaletteEntry& entry : m_palette.entries) {
        if (entry.action == PaletteAction::Swatch)
            continue;
        auto* label = new PaletteEntryLabel(entry.caption, m_editor.state.settings, this);
        if (entry.action == PaletteAction::Command)
            label->setEnabled(m_commands.contains(entry.command));
        connect(label, &PaletteEntryLabel::activated, this, [this, &entry] { run(entry); });
        layout.addWidget(label);
    }
}

void PaletteWindow::addSwatches(QVBoxLayout& layout)
{
    auto* grid = new QGridLayout;
    grid->setSpacing(3);
    int placed = 0;
    for (const PaletteEntry& entry : m_palette.entries) {
        if (entry.action != PaletteAction::Swatch)
            continue;
        auto* swatch = new PaletteEntryLabel(entry.colour, m_editor.state.settings, this);
        swatch->setToolTip(plainToolTip(entry.caption));
        connect(swatch, &PaletteEntryLabel::activated, this, [this, &entry] { run(entry); });
        grid->addWidget(swatch, placed / SwatchesPerRow, placed % SwatchesPerRow);
        ++placed;
    }
    if (placed > 0)
        layout.addLayout(grid);
    else
        delete grid;
}

void PaletteWindow::run(const PaletteEntry& entry)
{
    if (entry.action == PaletteAction::ChooseColour) {
        chooseColour();
        return;
    }
    // A dialog opened by an entry takes the activation, and with it the palette goes.
    hide();
    if (entry.action == PaletteAction::Command)
        m_commands.run(m_editor, entry.command);
    else
        RunPaletteEntry(m_editor, entry);
    FocusVisiblePane(m_editor);
    close();
}

// "Choose A Colour": the palette steps aside for the colour dialog and comes back if it is cancelled.
void PaletteWindow::chooseColour()
{
    hide();
    if (!InsertPickedColour(m_editor, FrameColour)) {
        show();
        return;
    }
    FocusVisiblePane(m_editor);
    close();
}

} // namespace qhtml
