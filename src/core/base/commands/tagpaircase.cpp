/*
 * Folds both halves of the current tag pair to the case set by UppercaseTags, after a snapshot.
 */
#include "core/base/commands/tagpaircase.h"

#include "core/base/commands/snapshot.h"
#include "core/base/ports/editor.h"
#include "core/base/program/programstate.h"
#include "core/base/text/tagcase.h"

namespace qhtml {

void ApplyTagCase(Editor& editor)
{
    TakeSnapshot(editor);
    TagState& tags = editor.state.tags;
    const bool upper = editor.state.settings.UppercaseTags;
    tags.tagPair = {foldTagCase(tags.tagPair.StartTag, upper), foldTagCase(tags.tagPair.EndTag, upper)};
    // Copied after folding, so lastTagPair holds the adjusted text.
    tags.lastTagPair = tags.tagPair;
}

} // namespace qhtml
