/*
 * Assembles the new text in one pass over the old, alternating kept gaps and replacements.
 */
#include "core/base/ports/editpane.h"

#include "core/base/text/lineends.h"

namespace qhtml {

QString textWithChanges(const QString& text, const std::vector<TextChange>& changes)
{
    QString result;
    result.reserve(text.size());
    qsizetype copied = 0;
    for (const TextChange& change : changes) {
        result += QStringView(text).mid(copied, change.start - copied);
        result += withCrLf(change.text);
        // Counted in the old text, so a replacement's own length never shifts later stretches.
        copied = change.start + change.length;
    }
    result += QStringView(text).mid(copied);
    return result;
}

} // namespace qhtml
