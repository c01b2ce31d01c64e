/*
 * Wraps attribute text in a META tag and inserts it over the selection, using TagPair to carry the
 * tag.
 */
#include "core/wizards/metawizard.h"

#include "core/base/commands/markers.h"
#include "core/base/ports/editor.h"
#include "core/base/program/programstate.h"
#include "core/tags/tagprimitives.h"

namespace qhtml {

QString BuildMeta(const QString& attributes)
{
    return QStringLiteral("<meta ") + attributes + u'>';
}

bool RunMetaWizard(Editor& editor, const std::function<std::optional<QString>()>& show)
{
    TagState& tags = editor.state.tags;
    // Set before the dialog, so a cancelled run leaves this marker as the result, while an
    // accepted one overwrites it.
    tags.WizardResult() = Marker::MetaCancel;
    const std::optional<QString> attributes = show();
    if (!attributes)
        return false;
    tags.tagPair = {BuildMeta(*attributes), QString()};
    InsertWizardResult(editor);
    tags.tagPair = {};
    return true;
}

} // namespace qhtml
