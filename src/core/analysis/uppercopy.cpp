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
            const QChar folded = character.toUpper();
            if (folded.unicode() >= 0x80)
                character = folded;
        }
    }
    return upper;
}

bool startsWithUpperCase(QStringView text, QLatin1StringView name)
{
    if (text.size() < name.size())
        return false;
    for (qsizetype i = 0; i < name.size(); ++i)
        if (foldAscii(text.at(i), true) != name.at(i))
            return false;
    return true;
}

} // namespace qhtml
