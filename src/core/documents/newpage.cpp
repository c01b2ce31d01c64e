/*
 * Chooses the text a new page starts from and puts it into a document window. NewPageSkeleton
 * returns an empty page, the template or the built-in skeleton, and leaves the matching caret in
 * NewPageCaret. InsertNewPageText takes its text from WizardResult and its caret from
 * NewPageCaret, so both must describe the same page when it runs. It writes to the active pane,
 * whatever slot it is given, which is why CreateDocumentWindow activates its window first.
 */
#include "core/documents/newpage.h"

#include "core/base/commands/activepane.h"
#include "core/base/commands/framecommands.h"
#include "core/base/commands/snapshot.h"
#include "core/base/commands/tagpaircase.h"
#include "core/base/ports/editor.h"
#include "core/base/ports/editpane.h"
#include "core/base/program/programstate.h"
#include "core/base/text/homepage.h"
#include "core/base/text/lineends.h"
#include "core/colouring/colourview.h"
#include "core/documents/documentwindows.h"
#include "core/documents/pagefile.h"
#include "core/documents/undo.h"

#include <QFileInfo>

namespace qhtml {

namespace {

const QString TemplateFile = QStringLiteral("standard.tpl");
const QString BodyTag = QStringLiteral("<body>");
const QString UntitledPrefix = QStringLiteral("Untitled.htm:");
// The caret of a new page without "<body>".
constexpr int DefaultNewPageCaret = 68;

// The page template's text; empty when there is none. A template there that the page reader
// refuses says why.
QString readTemplate(Ui& ui, const QString& path, const DocumentLimits& limits)
{
    // Existence is tested first so that a missing template passes without a message; a refused one
    // comes back with empty text.
    return QFileInfo::exists(path) ? ReadPageFile(ui, path, limits).content.text : QString();
}

} // namespace

QString builtInSkeleton(const QString& shortDate)
{
    const QStringList lines = {
        QStringLiteral("<html>"),
        QStringLiteral("<!-- \" Created using Quorbel HTML .. ") + MakerHomePage() + QStringLiteral(" on ")
            + shortDate + QStringLiteral(" \" -->"),
        QStringLiteral("<head>"),
        QStringLiteral("<title>_WWW_PAGE_TITLE_</title>"),
        QStringLiteral("</head>"),
        BodyTag,
        QString(),
        QStringLiteral("</body>"),
        QStringLiteral("</html>"),
    };
    // join puts line ends between the lines but not after the last, hence the extra one. The blank
    // line inside the body is where caretAfterBody lands.
    return lines.join(LineEnd) + LineEnd;
}

int caretAfterBody(const QString& page, int orElse)
{
    const qsizetype last = page.lastIndexOf(BodyTag, -1, Qt::CaseInsensitive);
    // A last tag at index 100 gives 106 plus the length of LineEnd.
    return last < 0 ? orElse : int(last + BodyTag.size() + LineEnd.size());
}

QString NewPageSkeleton(Editor& editor, const QString& shortDate)
{
    ProgramState& state = editor.state;
    if (state.settings.LoadBlankPage == QStringLiteral("True")) {
        state.documents.NewPageCaret = 0;
        return QString();
    }
    // A missing, refused or empty template all give empty text here, and the built-in skeleton
    // takes over.
    QString page = readTemplate(editor.ui, state.paths.ProgramFolder + TemplateFile, LimitsInEffect(state));
    if (page.isEmpty())
        page = builtInSkeleton(shortDate);
    // The built-in skeleton contains BodyTag, so the default caret can apply only to a template.
    state.documents.NewPageCaret = caretAfterBody(page, DefaultNewPageCaret);
    return page;
}

void InsertNewPageText(Editor& editor, int slot, PageText kind)
{
    ProgramState& state = editor.state;
    // The tag case has to be applied before WizardResult is read for the pane.
    if (kind == PageText::Generated)
        ApplyTagCase(editor);
    if (EditPane* pane = ActivePane(editor)) {
        pane->setSelText(state.tags.WizardResult());
        // Set after the insertion, since the position counts characters of the text just put in.
        pane->setSelStart(state.documents.NewPageCaret);
    }
    // A file's text is the pane's now; a large page is not kept twice.
    if (kind == PageText::AsRead)
        state.tags.WizardResult().clear();
    // Cleared after the insertion, so that filling the page does not count as an edit.
    state.documents.slot(slot).changed = false;
    if (state.settings.AutoColourHtml)
        ColourHtml(editor);
    // Emptied last, so that undo cannot take the starting text out again.
    if (DocumentWindow* window = state.documents.window(slot))
        EmptyUndo(editor, *window);
}

void CreateDocumentWindow(Editor& editor)
{
    DocumentTable& documents = editor.state.documents;
    const int slot = documents.FindFreeSlot();
    DocumentWindow& window = LoadDocumentWindow(editor, slot);
    // Slot 3 is captioned "Untitled.htm:3", so the slot number keeps untitled windows apart.
    window.setCaption(UntitledPrefix + QString::number(slot));
    window.view().showWindow();
    ActivateDocumentWindow(editor, window);
    InsertNewPageText(editor, slot);
    documents.tabs.append({slot, window.caption()});
    RefreshTabs(editor);
    SelectTabOf(editor, slot);
    // Colouring and the tab calls ran after InsertNewPageText cleared this flag; clearing it again
    // makes the window start unchanged whatever they did.
    documents.slot(slot).changed = false;
}

} // namespace qhtml
