/*
 * Describes the panes' pop-up menu as a tree of keys and fills the command table with the entries
 * that carry its captions. The two halves meet only through the CommandKey strings: the tree says
 * where a command stands, the table says what it is called and runs. ColourView, HypertextAnchor,
 * Copy, Paste and the four keys under "&Special" are placed in the tree but get no entry from
 * AddPopupCommands.
 */
#include "core/app/popupmenu.h"

#include "core/base/commands/commandkeys.h"
#include "core/base/commands/commandtable.h"
#include "core/base/commands/snapshot.h"
#include "core/documents/clipboardcommands.h"
#include "core/documents/editcommands.h"
#include "core/tags/tagcommands.h"
#include "core/tags/toolbarcommands.h"
#include "core/wizards/wizardcommands.h"

namespace qhtml {

namespace {

// Complete with its brackets, unlike the bare names that wrapping() takes below.
const QString ParagraphTag = QStringLiteral("<P>");

// "&Formating": the lone tag replaces the selection, in the tag case.
CommandRun loneTag(void (*insert)(Editor&))
{
    // The function pointer is captured by value, so the command can outlive this call.
    return [insert](Editor& editor) {
        // The snapshot has to come first: taken after the insertion it would already hold the new
        // tag, and undo could not bring the old text back.
        TakeSnapshot(editor);
        insert(editor);
        return CommandEnd::Finished;
    };
}

// Fixes the tag so that InsertLoneTag fits the one-argument pointer loneTag expects.
void insertParagraph(Editor& editor)
{
    InsertLoneTag(editor, ParagraphTag);
}

} // namespace

const Menu& PanePopupMenu()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and later calls get the same tree.
    static const Menu menu{
        QStringLiteral("mnupop"), QString(),
        {command(CommandKey::ColourView), separator(),
         submenu(QStringLiteral("mnupop1"), QStringLiteral("&Insert"),
                 {command(CommandKey::PopupLink), command(CommandKey::PopupImage), command(CommandKey::HypertextAnchor)}),
         separator(), command(CommandKey::PopupCut), command(CommandKey::Copy), command(CommandKey::Paste),
         command(CommandKey::PopupDelete), separator(),
         submenu(QStringLiteral("mnupop2"), QStringLiteral("&Text Style"),
                 {command(CommandKey::PopupFontWizard), separator(), command(CommandKey::PopupCentre),
                  command(CommandKey::PopupBold), command(CommandKey::PopupItalics), command(CommandKey::PopupPreformatted)}),
         submenu(QStringLiteral("mnupop3"), QStringLiteral("&Formating"),
                 {command(CommandKey::PopupLineBreak), command(CommandKey::PopupParagraph)}),
         submenu(QStringLiteral("mnupop5"), QStringLiteral("&Special"),
                 {command(CommandKey::PopupStripHtml), command(CommandKey::PopupSort),
                  command(CommandKey::PopupAddLineBreaks), command(CommandKey::PopupConvertBackslashes)}),
         separator(), command(CommandKey::PopupSelectAll)}};
    return menu;
}

void AddPopupCommands(CommandTable& commands)
{
    commands.add({CommandKey::PopupLink, QStringLiteral("&Link"), QString(), finishingIf(OpenLinkWizard)});
    commands.add({CommandKey::PopupImage, QStringLiteral("&Image"), QString(), finishingIf(OpenImageWizard)});
    commands.add({CommandKey::PopupCut, QStringLiteral("&Cut"), QString(), finishing(CutSelection)});
    commands.add({CommandKey::PopupDelete, QStringLiteral("&Delete"), QString(), finishing(DeleteAtCaret)});
    commands.add({CommandKey::PopupFontWizard, QStringLiteral("&Font Wizard"), QString(), finishingIf(OpenFontWizard)});
    // The tag name goes in without brackets; the brackets in the caption are only for display.
    commands.add({CommandKey::PopupCentre, QStringLiteral("Centre <CENTER>"), QString(), wrapping(QStringLiteral("center"))});
    commands.add({CommandKey::PopupBold, QStringLiteral("Bold <B>"), QString(), wrapping(QStringLiteral("b"))});
    commands.add({CommandKey::PopupItalics, QStringLiteral("Italics <I>"), QString(), wrapping(QStringLiteral("i"))});
    commands.add({CommandKey::PopupPreformatted, QStringLiteral("Preformated <PRE>"), QString(), wrapping(QStringLiteral("pre"))});
    // These two take their undo snapshot through loneTag.
    commands.add({CommandKey::PopupLineBreak, QStringLiteral("&Line Break <BR>"), QString(), loneTag(InsertLineBreak)});
    commands.add({CommandKey::PopupParagraph, QStringLiteral("&Paragraph <P>"), QString(), loneTag(insertParagraph)});
    commands.add({CommandKey::PopupSelectAll, QStringLiteral("Sellect &All"), QString(), finishing(SelectAll)});
}

} // namespace qhtml
