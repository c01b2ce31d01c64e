/*
 * Joins the wizard commands to their dialogs and registers them under menu and button keys. An
 * open function hands a runner the editor and a small function that shows the dialog; the runner
 * decides what becomes of the result, and its bool is passed on unchanged. AddWizardCommands wraps
 * the functions that return a bool with finishingIf and the void ones with finishing before it
 * stores them in the command table. Dialogs are chosen by type from the editor's dialog table, so
 * the code here depends on their Show signatures alone.
 */
#include "core/wizards/wizardcommands.h"

#include "core/base/commands/activepane.h"
#include "core/base/commands/buttonkeys.h"
#include "core/base/commands/commandkeys.h"
#include "core/base/commands/commandtable.h"
#include "core/base/commands/framecommands.h"
#include "core/base/ports/editor.h"
#include "core/base/ports/ui.h"
#include "core/wizards/anchors.h"
#include "core/wizards/appletwizard.h"
#include "core/wizards/documentwizard.h"
#include "core/wizards/embedwizard.h"
#include "core/wizards/fontwizard.h"
#include "core/wizards/formwizard.h"
#include "core/wizards/frameswizard.h"
#include "core/wizards/homepagewizard.h"
#include "core/wizards/imagewizard.h"
#include "core/wizards/linkwizard.h"
#include "core/wizards/listwizard.h"
#include "core/wizards/marqueewizard.h"
#include "core/wizards/metawizard.h"
#include "core/wizards/newdocumentwizard.h"
#include "core/wizards/rulewizard.h"
#include "core/wizards/soundwizard.h"
#include "core/wizards/tablewizard.h"
#include "core/wizards/urlwizard.h"
#include "core/wizards/wizardframe.h"

namespace qhtml {

namespace {

// Opens one of the wizards whose text replaces the selection.
template <class Dialog>
bool runInserting(Editor& editor)
{
    // The template parameter hides the namespace Dialog in here. The type passed in must have a
    // Show that takes the editor alone and gives a DialogResult; a dialog with other arguments
    // needs its own lambda, as in OpenUrlWizard.
    return RunInsertWizard(editor, [&editor] { return editor.ui.dialogs.run<Dialog>(editor); });
}

// "&New Web Document" of a document window: the new window gets its tab.
void NewWebDocumentFromDocumentMenu(Editor& editor)
{
    // The wizard's answer is dropped, so the tabs are refreshed after a cancel as well.
    OpenNewWebDocument(editor);
    RefreshTabs(editor);
}

// Drops the bool so that the command has the void form passed to finishing. The frame menu and the
// toolbar button share it; unlike the document menu's command it does not refresh the tabs itself.
void NewWebDocumentAndFinish(Editor& editor)
{
    OpenNewWebDocument(editor);
}

} // namespace

bool OpenNewWebDocument(Editor& editor)
{
    // Both New Web Document commands and the toolbar button end up here, through the two void
    // functions above.
    return RunNewDocumentWizard(editor, [&editor] { return editor.ui.dialogs.run<Dialog::NewDocument>(editor); });
}

bool OpenDocumentWizard(Editor& editor)
{
    return RunDocumentWizard(editor, [&editor] { return editor.ui.dialogs.run<Dialog::DocumentWizard>(editor); });
}

bool OpenFramesWizard(Editor& editor)
{
    return RunFramesWizard(editor, [&editor] { return editor.ui.dialogs.run<Dialog::FramesWizard>(editor); });
}

bool OpenHomePageWizard(Editor& editor)
{
    return RunHomePageWizard(editor, [&editor] { return editor.ui.dialogs.run<Dialog::HomePageWizard>(editor); });
}

bool OpenTableWizard(Editor& editor)
{
    // RunInsertWizard does the rest: a cancelled dialog gives false and inserts nothing.
    return runInserting<Dialog::TableWizard>(editor);
}

bool OpenFormWizard(Editor& editor)
{
    return runInserting<Dialog::FormWizard>(editor);
}

bool OpenFontWizard(Editor& editor)
{
    return RunFontWizard(editor, [&editor] { return editor.ui.dialogs.run<Dialog::FontWizard>(editor); });
}

bool OpenListWizard(Editor& editor)
{
    // The wizard starts as a numbered list. Kind and items reach the lambda as arguments, not as
    // captures, so RunListWizard settles what the dialog opens with.
    return RunListWizard(editor, ListKind::Numbered, [&editor](ListKind kind, const QStringList& items) {
        return editor.ui.dialogs.run<Dialog::ListWizard>(editor, kind, items);
    });
}

bool OpenImageWizard(Editor& editor)
{
    return runInserting<Dialog::ImageWizard>(editor);
}

bool OpenRuleWizard(Editor& editor)
{
    return runInserting<Dialog::Rule>(editor);
}

bool OpenColourCodeWizard(Editor& editor)
{
    // The colour code takes the same way into the document as a built tag: it replaces the
    // selection.
    return runInserting<Dialog::ColourCode>(editor);
}

bool OpenLinkWizard(Editor& editor)
{
    return RunLinkWizard(editor, [&editor] { return editor.ui.dialogs.run<Dialog::LinkWizard>(editor); });
}

bool OpenUrlWizard(Editor& editor)
{
    // The return type is spelled out because the two returns differ, std::nullopt and a TagPair,
    // and the compiler could not deduce one type from them.
    return RunInsertWizard(editor, [&editor]() -> DialogResult {
        // The wizard opens with an empty URL. PickUrl has already put the chosen one in the saved
        // URL list when it returns, before anything is inserted.
        const std::optional<QString> url = PickUrl(editor, QString());
        if (!url)
            return std::nullopt;
        // The URL is the start text and the end text is empty, so nothing is written after it.
        return TagPair{*url, QString()};
    });
}

bool InsertHypertextAnchor(Editor& editor)
{
    return RunAnchorDialog(editor, [&editor] { return editor.ui.dialogs.run<Dialog::Anchor>(editor); });
}

bool OpenMetaWizard(Editor& editor)
{
    return RunMetaWizard(editor, [&editor] { return editor.ui.dialogs.run<Dialog::MetaWizard>(editor); });
}

bool OpenJavaWizard(Editor& editor)
{
    return runInserting<Dialog::JavaWizard>(editor);
}

bool OpenMarqueeWizard(Editor& editor)
{
    return RunMarqueeWizard(editor, [&editor] { return editor.ui.dialogs.run<Dialog::MarqueeWizard>(editor); });
}

bool InsertBackgroundSound(Editor& editor)
{
    // The result is kept in a variable so that the focus call runs in both cases, inserted or
    // cancelled.
    const bool inserted = runInserting<Dialog::BackgroundSound>(editor);
    FocusVisiblePane(editor);
    return inserted;
}

bool InsertEmbeddedDocument(Editor& editor)
{
    return RunEmbedDialog(editor, [&editor] { return editor.ui.dialogs.run<Dialog::EmbeddedDocument>(editor); });
}

// Each entry gives the key, the caption, the shortcut and the handler, in that order. An empty
// QString stands for no caption or no shortcut.
void AddWizardCommands(CommandTable& commands)
{
    // This entry and the next share caption and shortcut but not key and handler: the first is for
    // a document window, the second for the frame.
    commands.add({CommandKey::NewWebDocument, QStringLiteral("&New Web Document"), QStringLiteral("Ctrl+N"),
                  finishing(NewWebDocumentFromDocumentMenu)});
    commands.add({CommandKey::FrameNewWebDocument, QStringLiteral("&New Web Document"), QStringLiteral("Ctrl+N"),
                  finishing(NewWebDocumentAndFinish)});
    commands.add({CommandKey::DocumentWizard, QStringLiteral("&Document Wizard"), QStringLiteral("Shift+F6"),
                  finishingIf(OpenDocumentWizard)});
    // Three keys lead to the same home page wizard; only this one carries the shortcut, so a
    // change to OpenHomePageWizard reaches all three.
    commands.add({CommandKey::HomePageWizard, QStringLiteral("&Home Page Wizard"), QStringLiteral("Ctrl+Shift+F12"),
                  finishingIf(OpenHomePageWizard)});
    commands.add({CommandKey::FileHomePageWizard, QStringLiteral("&Home Page Wizard"), QString(),
                  finishingIf(OpenHomePageWizard)});
    commands.add({CommandKey::FrameHomePageWizard, QStringLiteral("&Home Page Wizard"), QString(),
                  finishingIf(OpenHomePageWizard)});
    commands.add({CommandKey::TableWizard, QStringLiteral("&Table Wizard"), QStringLiteral("Shift+F3"), finishingIf(OpenTableWizard)});
    // The "&" marks the menu letter. Form Wizard takes F, so Frames uses M and Font uses O.
    commands.add({CommandKey::FramesWizard, QStringLiteral("Fra&mes Wizard"), QStringLiteral("Shift+F8"),
                  finishingIf(OpenFramesWizard)});
    commands.add({CommandKey::FormWizard, QStringLiteral("&Form Wizard"), QStringLiteral("Shift+F4"), finishingIf(OpenFormWizard)});
    commands.add({CommandKey::FontWizard, QStringLiteral("F&ont Wizard"), QStringLiteral("Shift+F5"), finishingIf(OpenFontWizard)});
    commands.add({CommandKey::ListWizard, QStringLiteral("&List Wizard"), QStringLiteral("Shift+F7"), finishingIf(OpenListWizard)});
    commands.add({CommandKey::ImageWizard, QStringLiteral("&Image Wizard"), QStringLiteral("Shift+F2"), finishingIf(OpenImageWizard)});
    // The letter is K because L belongs to List Wizard.
    commands.add({CommandKey::LinkWizard, QStringLiteral("Lin&k Wizard"), QStringLiteral("Shift+F1"), finishingIf(OpenLinkWizard)});
    commands.add({CommandKey::UrlWizard, QStringLiteral("&URL Wizard"), QStringLiteral("Ctrl+Shift+F11"), finishingIf(OpenUrlWizard)});
    commands.add({CommandKey::HypertextAnchor, QStringLiteral("&Hypertext Anchor"), QStringLiteral("Ctrl+L"),
                  finishingIf(InsertHypertextAnchor)});
    commands.add({CommandKey::RuleWizard, QStringLiteral("&Horizontal Rule Wizard"), QStringLiteral("Ctrl+H"),
                  finishingIf(OpenRuleWizard)});
    commands.add({CommandKey::ColourCode, QStringLiteral("&Colour Code"), QStringLiteral("Ctrl+E"), finishingIf(OpenColourCodeWizard)});
    commands.add({CommandKey::BackgroundSound, QStringLiteral("&Background Sound (Microsoft)"),
                  QStringLiteral("Ctrl+Shift+F9"), finishingIf(InsertBackgroundSound)});
    commands.add({CommandKey::EmbeddedDocument, QStringLiteral("&Embedded Document"), QString(),
                  finishingIf(InsertEmbeddedDocument)});
    commands.add({CommandKey::MetaWizard, QStringLiteral("&Meta Wizard"), QString(), finishingIf(OpenMetaWizard)});
    commands.add({CommandKey::JavaWizard, QStringLiteral("&Java Wizard"), QStringLiteral("Shift+F9"), finishingIf(OpenJavaWizard)});
    commands.add({CommandKey::MarqueeWizard, QStringLiteral("&Marquee Wizard ( Microsoft )"), QStringLiteral("Shift+F11"),
                  finishingIf(OpenMarqueeWizard)});

    // The wizard buttons of the toolbar.
    commands.add({ButtonKey::New, QString(), QString(), finishing(NewWebDocumentAndFinish)});
    // The toolbar entries have no caption or shortcut of their own and use the same functions as
    // the menu entries, so both behave alike.
    commands.add({ButtonKey::HorizontalRule, QString(), QString(),
                  finishingIf(OpenRuleWizard)});
    commands.add({ButtonKey::Colour, QString(), QString(), finishingIf(OpenColourCodeWizard)});
}

} // namespace qhtml
