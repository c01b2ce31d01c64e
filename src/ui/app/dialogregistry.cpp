/*
 * Connects the dialog keys used by the core code to the windows that answer them. For each key a
 * small function is stored in the table; when it is called, it passes the editor and any further
 * arguments to the matching launcher, adds the parent widget and hands back the launcher's result,
 * if there is one. The core code can thus open a dialog through the table without including a
 * widget header. No window is made while registering: that happens when an entry is called.
 */
#include "ui/app/dialogregistry.h"

#include "core/analysis/analysiscommands.h"
#include "core/analysis/quickview.h"
#include "core/analysis/spellcheck.h"
#include "core/app/appcommands.h"
#include "core/base/commands/urlmanagerdialog.h"
#include "core/base/ports/dialogtable.h"
#include "core/managers/folderchooser.h"
#include "core/managers/options.h"
#include "core/tags/customtags.h"
#include "core/tags/tagatcaret.h"
#include "core/tags/tagreferenceeditor.h"
#include "core/transforms/sortlines.h"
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
#include "core/wizards/wizardcommands.h"
#include "ui/analysis/htmlcheckerdialog.h"
#include "ui/analysis/pagestatsdialog.h"
#include "ui/analysis/quickviewdialog.h"
#include "ui/analysis/spellcheckdialog.h"
#include "ui/managers/folderchooserdialog.h"
#include "ui/managers/optionsdialog.h"
#include "ui/managers/projectmanagerdialog.h"
#include "ui/managers/urlmanagerdialog.h"
#include "ui/tags/addcustomtagdialog.h"
#include "ui/tags/customtagsdialog.h"
#include "ui/tags/tagreferencedialog.h"
#include "ui/transforms/sortlinesdialog.h"
#include "ui/wizards/anchordialog.h"
#include "ui/wizards/anchorlistdialog.h"
#include "ui/wizards/appletdialog.h"
#include "ui/wizards/colourcodedialog.h"
#include "ui/wizards/documentwizarddialog.h"
#include "ui/wizards/embeddialog.h"
#include "ui/wizards/fontdialog.h"
#include "ui/wizards/formdialog.h"
#include "ui/wizards/frameswizarddialog.h"
#include "ui/wizards/homepagewizarddialog.h"
#include "ui/wizards/imagedialog.h"
#include "ui/wizards/linkwizarddialog.h"
#include "ui/wizards/listdialog.h"
#include "ui/wizards/marqueedialog.h"
#include "ui/wizards/metawizarddialog.h"
#include "ui/wizards/newdocumentdialog.h"
#include "ui/wizards/ruledialog.h"
#include "ui/wizards/sounddialog.h"
#include "ui/wizards/tablewizarddialog.h"
#include "ui/wizards/tageditordialog.h"
#include "ui/wizards/urlwizarddialog.h"

#include <QWidget>

namespace qhtml {

void registerDialogs(DialogTable& dialogs, QWidget& parent)
{
    // The stored functions run after this one has returned, so each keeps a copy of the pointer;
    // capturing this local by reference would leave them with a dangling one. The table does not
    // keep the widget alive: the parent has to exist for as long as entries may be called.
    QWidget* const over = &parent;
    dialogs.set<Dialog::NewDocument>([over](Editor& editor) { return runNewDocumentDialog(editor, over); });
    dialogs.set<Dialog::DocumentWizard>([over](Editor& editor) { return runDocumentWizard(editor, over); });
    dialogs.set<Dialog::FramesWizard>([over](Editor& editor) { return runFramesWizard(editor, over); });
    dialogs.set<Dialog::HomePageWizard>([over](Editor& editor) { return runHomePageWizard(editor, over); });
    dialogs.set<Dialog::TableWizard>([over](Editor& editor) { return runTableWizard(editor, over); });
    dialogs.set<Dialog::Rule>([over](Editor& editor) { return runRuleDialog(editor, over); });
    dialogs.set<Dialog::ColourCode>([over](Editor& editor) { return runColourCodeDialog(editor, over); });
    // The editor is ignored here: the dialog gets only the lines, and its result goes back to the
    // caller, who has to put it to use.
    dialogs.set<Dialog::SortLines>([over](Editor&, const QStringList& lines) { return runSortLinesDialog(lines, over); });
    dialogs.set<Dialog::LinkWizard>([over](Editor& editor) { return runLinkWizard(editor, over); });
    // Further arguments keep one order throughout: the editor first, then what the caller
    // supplies, and the parent last.
    dialogs.set<Dialog::UrlWizard>([over](Editor& editor, const QString& url) { return runUrlWizard(editor, url, over); });
    dialogs.set<Dialog::Anchor>([over](Editor& editor) { return runAnchorDialog(editor, over); });
    // The caller supplies the anchors, so this entry does not gather them from the document
    // itself.
    dialogs.set<Dialog::AnchorList>(
        [over](Editor& editor, const QStringList& anchors) { return runAnchorList(editor, anchors, over); });
    dialogs.set<Dialog::UrlManager>([over](Editor& editor) { return runUrlManager(editor, over); });
    dialogs.set<Dialog::ProjectManager>([over](Editor& editor) { return runProjectManager(editor, over); });
    dialogs.set<Dialog::FolderChooser>(
        [over](Editor& editor, const QString& start) { return runFolderChooser(editor, start, over); });
    // ProgramCommands() stands inside the function, so it is evaluated each time the options open
    // and not once at registration.
    dialogs.set<Dialog::Options>([over](Editor& editor) { return runOptionsDialog(editor, ProgramCommands(), over); });
    // Starts from the font the caller passes in and does not use the editor. Keep it apart from
    // FontChooser further down, which takes no starting font, and from FontWizard, which is given
    // the editor.
    dialogs.set<Dialog::EditorFontChooser>(
        [over](Editor&, const EditorFont& start) { return chooseEditorFont(start, over); });
    // Nothing is returned here, as the launcher has no result: the caller learns only that the
    // window has closed. The same holds for the spelling, statistics and quick view entries below,
    // whose launchers also block until their dialog is done.
    dialogs.set<Dialog::HtmlChecker>([over](Editor& editor) { runHtmlChecker(editor, over); });
    // The session is passed by reference all the way, so the dialog advances the caller's own
    // session; a copy would leave the caller's session at the word where it began.
    dialogs.set<Dialog::SpellCheck>(
        [over](Editor& editor, SpellCheckSession& session) { runSpellCheckDialog(editor, session, over); });
    dialogs.set<Dialog::PageStats>([over](Editor& editor) { runPageStats(editor, over); });
    // The page to draw comes from the caller as text; the editor goes along for the clicks on the
    // labels.
    dialogs.set<Dialog::QuickView>([over](Editor& editor, const QString& page) { runQuickView(editor, page, over); });
    dialogs.set<Dialog::MetaWizard>([over](Editor& editor) { return runMetaWizard(editor, over); });
    // The key and the launcher have different names here and in the next two entries: JavaWizard
    // opens the applet dialog, BackgroundSound the sound dialog and EmbeddedDocument the embed
    // dialog. Search for the key to find callers and for the launcher to find the window.
    dialogs.set<Dialog::JavaWizard>([over](Editor& editor) { return runAppletDialog(editor, over); });
    dialogs.set<Dialog::BackgroundSound>([over](Editor& editor) { return runSoundDialog(editor, over); });
    dialogs.set<Dialog::EmbeddedDocument>([over](Editor& editor) { return runEmbedDialog(editor, over); });
    dialogs.set<Dialog::FontWizard>([over](Editor& editor) { return runFontDialog(editor, over); });
    dialogs.set<Dialog::FontChooser>([over](Editor&) { return chooseScreenFont(over); });
    dialogs.set<Dialog::FormWizard>([over](Editor& editor) { return runFormDialog(editor, over); });
    dialogs.set<Dialog::ImageWizard>([over](Editor& editor) { return runImageDialog(editor, over); });
    // One entry serves every kind of list: the caller chooses the kind and supplies the items, and
    // both go to the same dialog.
    dialogs.set<Dialog::ListWizard>([over](Editor& editor, ListKind kind, const QStringList& items) {
        return runListDialog(editor, kind, items, over);
    });
    dialogs.set<Dialog::MarqueeWizard>([over](Editor& editor) { return runMarqueeDialog(editor, over); });
    // Like CustomTags below, this entry gives no result, so a caller cannot learn from it whether
    // anything was changed.
    dialogs.set<Dialog::TagReferenceEditor>([over](Editor& editor) { runTagReferenceEditor(editor, over); });
    dialogs.set<Dialog::TagEditor>([over](Editor& editor, const QString& tag) { return runTagEditor(editor, tag, over); });
    dialogs.set<Dialog::CustomTags>([over](Editor& editor) { runCustomTagsDialog(editor, over); });
    // The caller hands over a CustomTag for the dialog to work from, and gets the outcome as the
    // return value, since the argument is const and cannot carry changes back.
    dialogs.set<Dialog::AddCustomTag>(
        [over](Editor& editor, const CustomTag& fields) { return runAddCustomTagDialog(editor, fields, over); });
}

} // namespace qhtml
