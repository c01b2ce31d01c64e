#include "core/wizards/newdocumentwizard.h"

#include "core/base/commands/buttonkeys.h"
#include "core/base/commands/framecommands.h"
#include "core/base/commands/markers.h"
#include "core/base/commands/modaldialog.h"
#include "core/base/ports/editor.h"
#include "core/base/program/programstate.h"
#include "core/base/text/lineends.h"
#include "core/documents/newpage.h"
#include "core/tags/tagprimitives.h"

#include <algorithm>

namespace qhtml {

namespace {

// The caret "&Blank" asks for; the empty page puts it at the end of its text.
constexpr int BlankPageCaret = 68;

const QString NetscapeHeader =
    QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//Netscape Corp.//DTD HTML plus>Tables//EN\" \"html-net.dtd\">");

} // namespace

NewDocument BuildNewDocument(const NewDocumentFields& fields, const QString& shortDate)
{
    QString page;
    // Appends a line, ended by CR LF, when it is wanted.
    const auto line = [&page](bool wanted, const QString& text) {
        if (wanted)
            page += text + LineEnd;
    };
    line(fields.htmlTags, QStringLiteral("<HTML>"));
    line(fields.netscapeHeader, NetscapeHeader);
    line(fields.dateCreated, QStringLiteral("<!-- Created on ") + shortDate + QStringLiteral(" -->"));
    line(!fields.comments.isEmpty(), QStringLiteral("<!-- ") + fields.comments + QStringLiteral(" -->"));
    line(fields.headTags, QStringLiteral("<HEAD>"));
    line(!fields.pageTitle.isEmpty(), QStringLiteral("<TITLE>") + fields.pageTitle + QStringLiteral("</TITLE>"));
    line(!fields.baseUrl.isEmpty(), QStringLiteral("<BASE HREF=\"") + fields.baseUrl + QStringLiteral("\">"));
    line(fields.headTags, QStringLiteral("</HEAD>"));
    line(fields.bodyTags, QStringLiteral("<BODY>") + LineEnd);
    // Before the line end of the last line so far; an empty page so far has its caret at the start.
    const int caret = std::max(0, int(page.size() - LineEnd.size()));
    line(fields.bodyTags, QStringLiteral("</BODY>"));
    line(fields.addressTags, QStringLiteral("<ADDRESS>"));
    line(fields.addressTags, QStringLiteral("</ADDRESS>"));
    line(fields.htmlTags, QStringLiteral("</HTML>"));
    return {page, caret};
}

NewDocument blankNewDocument()
{
    return {QString(), BlankPageCaret};
}

bool RunNewDocumentWizard(Editor& editor, const std::function<std::optional<NewDocument>()>& show)
{
    ProgramState& state = editor.state;
    state.tags.WizardResult() = Marker::NewDocCancel;
    ExtrasBarForModal(editor, false);
    const std::optional<NewDocument> page = show();
    if (page) {
        state.tags.tagPair = {page->text, QString()};
        state.documents.NewPageCaret = page->caret;
        CreateDocumentWindow(editor);
        SetChangeState(editor, ChangeState::UnChanged);
        LayoutBars(editor);
    }
    ExtrasBarForModal(editor, true);
    return page.has_value();
}

} // namespace qhtml
