#include "core/analysis/uppercopy.h"

namespace qhtml {

namespace {

constexpr char16_t CaseDistance = u'a' - u'A';

char16_t asciiUpper(char16_t unit)
{
    return unit >= u'a' && unit <= u'z' ? char16_t(unit - CaseDistance) : unit;
}

} // namespace

QString upperCaseCopy(const QString& text)
{
    QString upper = text;
    for (QChar& character : upper) {
        const char16_t unit = character.unicode();
        if (unit < 0x80) {
            character = QChar(asciiUpper(unit));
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
        if (asciiUpper(text.at(i).unicode()) != char16_t(name.at(i).unicode()))
            return false;
    return true;
}

} // namespace qhtml
