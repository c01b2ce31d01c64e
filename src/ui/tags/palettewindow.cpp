#include "ui/tags/palettewindow.h"

#include "core/base/commands/activepane.h"
#include "core/base/commands/commandtable.h"
#include "core/base/ports/dialogtable.h"
#include "core/base/ports/editor.h"
#include "core/base/program/programstate.h"
#include "core/tags/customtags.h"
#include "core/tags/paletteentries.h"
#include "ui/base/widgets/commandbutton.h"
#include "ui/base/widgets/plaintext.h"
#include "ui/base/widgets/qtcolours.h"
#include "ui/tags/holdtodrag.h"
#include "ui/tags/paletteentrylabel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace qhtml {

namespace {

// The colour the colour dialog starts from: the palette frame's fill.
constexpr ColourNumber FrameColour = 0xC0C0C0;
// How long the mouse button is held on a custom tag before it is dragged.
constexpr std::chrono::milliseconds CustomTagHoldTime{150};
// The Custom palette grows to show its longest line whole, up to this part of the screen's width;
// a longer line shows whole in its tip.
constexpr int CustomListScreenShare = 2;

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
    if (palette.listsCustomTags)
        addCustomTags(*layout);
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

// The Custom palette: a click picks a tag for Repeat Last Tag and for dragging, a double-click
// puts it around the selection, holding the button down drags it onto a pane.
void PaletteWindow::addCustomTags(QVBoxLayout& layout)
{
    m_customTags = new QListWidget(this);
    m_customTags->setObjectName(QStringLiteral("List1"));
    QPalette colours = m_customTags->palette();
    colours.setColor(QPalette::Base, toQColor(m_editor.state.settings.MenuBackColour));
    colours.setColor(QPalette::Text, Qt::black);
    m_customTags->setPalette(colours);
    refillCustomTags();
    connect(m_customTags, &QListWidget::itemPressed, this,
            [this](QListWidgetItem* item) { ClickCustomTag(m_editor, m_customTags->row(item)); });
    connect(m_customTags, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        InsertCustomTag(m_editor, m_customTags->row(item));
        close();
    });
    // The palette steps aside for the drag and goes once the drag is over: a pop-up closing in the
    // middle of its own drag would take the drag with it.
    new HoldToDrag(m_customTags, CustomTagHoldTime, [this] {
        hide();
        deleteLater();
        return true;
    });
    QPushButton* add = commandButton(QStringLiteral("AddCustomTag"), QStringLiteral("Add a new custom tag"), this);
    connect(add, &QPushButton::clicked, this, [this] {
        hide();
        OpenCustomTags(m_editor);
        refillCustomTags();
        show();
    });
    layout.addWidget(m_customTags, 1);
    layout.addWidget(add);
}

void PaletteWindow::refillCustomTags()
{
    m_customTags->clear();
    for (const QString& line : customTagListLines(m_editor.state.tagTables.custom)) {
        auto* item = new QListWidgetItem(line, m_customTags);
        item->setToolTip(plainToolTip(line));
    }
    const int lines = m_customTags->sizeHintForColumn(0) + 2 * m_customTags->frameWidth()
        + m_customTags->verticalScrollBar()->sizeHint().width();
    m_customTags->setMinimumWidth(std::min(lines, screen()->availableGeometry().width() / CustomListScreenShare));
    adjustSize();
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
