/*
 * Fills the command table with entries that pair a key, caption and shortcut with a function run
 * on the editor. The add-on entries are built from their number, and look up their name in the
 * settings at each call, so a changed name takes effect without registering them again.
 */
#include "core/analysis/previewcommands.h"

#include "core/analysis/addonprograms.h"
#include "core/analysis/browserpreview.h"
#include "core/analysis/quickview.h"
#include "core/base/commands/buttonkeys.h"
#include "core/base/commands/commandkeys.h"
#include "core/base/commands/commandtable.h"
#include "core/base/ports/editor.h"
#include "core/base/program/programstate.h"

namespace qhtml {

namespace {

// The captions the add-on items carry until a name is set; a nameless item is never shown.
const std::array<QString, AppSettings::AddonCount> AddonCaptions{
    QStringLiteral("Program1"), QStringLiteral("Program2"), QStringLiteral("Program3"),
    QStringLiteral("Program4"), QStringLiteral("Progarm5")};

// The preview leaves the focus with the browser.
CommandEnd previewAndStop(Editor& editor)
{
    PreviewInBrowser(editor);
    return CommandEnd::Stopped;
}

// Numbers start at 1 and the arrays at 0: number 1 uses index 0 and gets Ctrl+Shift+F1.
Command addonCommand(int number)
{
    const int index = number - 1;
    return {CommandKey::AddonPrograms.at(index), AddonCaptions.at(index), QStringLiteral("Ctrl+Shift+F%1").arg(number),
            [number](Editor& editor) {
                // The number is captured by value because the function outlives this call.
                StartAddonProgram(editor, number);
                return CommandEnd::Finished;
            },
            {}, {},
            [index](const Editor& editor) { return !editor.state.settings.AddonName.at(index).isEmpty(); },
            [index](const Editor& editor) { return editor.state.settings.AddonName.at(index); }};
}

} // namespace

void AddPreviewCommands(CommandTable& commands)
{
    commands.add({CommandKey::QuickView, QStringLiteral("&Quick View"), QStringLiteral("Ctrl+Q"), finishing(OpenQuickView)});
    commands.add({CommandKey::PreviewInBrowser, QStringLiteral("&Preview in Browser"), QStringLiteral("F2"), previewAndStop});
    // The button runs the same function as the menu item, with no caption or shortcut of its own.
    commands.add({ButtonKey::Preview, QString(), QString(), previewAndStop});
    for (int number = 1; number <= AppSettings::AddonCount; ++number)
        commands.add(addonCommand(number));
}

} // namespace qhtml
