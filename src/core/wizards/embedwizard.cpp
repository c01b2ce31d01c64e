/*
 * Builds an EMBED tag from the dialog's fields, offers a file picker for its source, and runs the
 * dialog that puts the tag on the page.
 */
#include "core/wizards/embedwizard.h"

#include "core/base/commands/activepane.h"
#include "core/base/commands/markers.h"
#include "core/base/ports/editor.h"
#include "core/base/program/programstate.h"
#include "core/tags/tagprimitives.h"
#include "core/wizards/filebrowse.h"
#include "core/wizards/htmlattributes.h"
#include "core/wizards/urltext.h"

namespace qhtml {

QString BuildEmbed(const EmbedFields& fields)
{
    return QStringLiteral("<EMBED SRC=\"") + wellFormedUrl(fields.file) + u'"'
        + optionalAttribute(QStringLiteral("HEIGHT"), fields.height)
        + optionalAttribute(QStringLiteral("WIDTH"), fields.width) + u'>';
}

std::optional<QString> BrowseForEmbeddedFile(Ui& ui)
{
    return BrowseForFile(ui, QStringLiteral("Embeded file ?"), QStringLiteral("All Files (*.*)|*.*"));
}

bool RunEmbedDialog(Editor& editor, const std::function<DialogResult()>& show)
{
    // A cancelled dialog leaves here, before the insertion and the focus change.
    if (!RunModalDialog(editor, Marker::LinkDialog, show))
        return false;
    InsertWizardResult(editor);
    FocusVisiblePane(editor);
    // Cleared only after the insertion, so the finished tag does not linger in the shared state.
    editor.state.tags.tagPair = {};
    return true;
}

} // namespace qhtml
