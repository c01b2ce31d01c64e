#pragma once

#include <QString>

namespace qhtml {

// The selected-text rewrites, each from the selected text to the text that replaces it.

// Every "<" up to its ">" goes; a ">" outside a tag stays, and an unclosed "<" takes the rest.
QString withoutTags(const QString& text);
// A line end after every ">".
QString withBreaksAfterTags(const QString& text);
// "<BR>" before every line end, and one more at the end.
QString withBreakTagsAtLineEnds(const QString& text);
// Every backslash turned into a slash.
QString withSlashes(const QString& text);

} // namespace qhtml
