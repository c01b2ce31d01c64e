/*
 * Folds each UTF-16 unit by itself, so the length never changes; the halves of a surrogate pair
 * stay as they are.
 */
#include "core/analysis/uppercopy.h"

#include "core/base/text/tagcase.h"

namespace qhtml {

QString upperCaseCopy(const QString& text)
{
    QString upper = text;
    for (QChar& character : upper) {
        const char16_t unit = character.unicode();
        if (unit < 0x80) {
            character = foldAscii(character, true);
        } else if (!character.isSurrogate()) {
            // The capital of dotless "ı" is the ASCII "I", so "ı" is kept.
            const QChar folded = character.toUpper();
            if (folded.unicode() >= 0x80)
                character = folded;
        }
    }
    return upper;
}

} // namespace qhtml
