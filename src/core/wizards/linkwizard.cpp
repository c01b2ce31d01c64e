/*
 * Builds the HTML text of a link and runs the wizard that puts it into the page. The fields open
 * with the active pane's selection as link text, accepting them records the destination and
 * returns the anchor, and RunInsertWizard handles the dialog and the insertion. Building the text
 * changes no editor state.
 */
#include "core/wizards/linkwizard.h"

#include "core/base/commands/activepane.h"
#include "core/base/ports/editor.h"
#include "core/base/program/programstate.h"
#include "core/base/text/homepage.h"
#include "core/base/text/lineends.h"
#include "core/wizards/rememberurl.h"
#include "core/wizards/urltext.h"
#include "core/wizards/wizardframe.h"

namespace qhtml {

LinkFields OpeningLinkFields(const Editor& editor)
{
    return {ActiveSelection(editor), QString()};
}

bool isInternalLink(const QString& destination)
{
    return destination.startsWith(u'#');
}

QString BuildLink(const LinkFields& fields)
{
    return QStringLiteral("<a href=\"") + wellFormedUrl(fields.destination) + QStringLiteral("\">") + fields.linkText
        + QStringLiteral("</a>");
}

QString AcceptLink(Editor& editor, const LinkFields& fields)
{
    // The address is remembered in the same well-formed shape that BuildLink writes, so the saved
    // list matches the page.
    RememberUrl(editor, wellFormedUrl(fields.destination));
    return BuildLink(fields);
}

QString LinkToUs(const QString& shortDate)
{
    return LineEnd + QStringLiteral("<! Link to Quorbel HTML Home Page !>") + LineEnd
        + QStringLiteral("<br><h5><b><i>Created using <a href=\"") + MakerHomePage()
        + QStringLiteral("\">Quorbel HTML</a> on ") + shortDate + QStringLiteral("</i></b></h5>") + LineEnd
        + QStringLiteral("<!--------------------------------------->") + LineEnd;
}

bool RunLinkWizard(Editor& editor, const std::function<DialogResult()>& show)
{
    const bool inserted = RunInsertWizard(editor, show);
    // A cancelled run skips this and leaves TagPair as RunInsertWizard left it.
    if (inserted)
        editor.state.tags.tagPair = {};
    return inserted;
}

} // namespace qhtml
