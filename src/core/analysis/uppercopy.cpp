#include "core/analysis/uppercopy.h"

namespace qhtml {

QString upperCaseCopy(const QString& text)
{
    QString upper = text;
    for (QChar& character : upper) {
        const char16_t unit = character.unicode();
        if (unit >= u'a' && unit <= u'z')
            character = QChar(char16_t(unit - (u'a' - u'A')));
        else if (unit >= 0x80 && !character.isSurrogate())
            character = character.toUpper();
    }
    return upper;
}

} // namespace qhtml
