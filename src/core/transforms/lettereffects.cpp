/*
 * Builds the decorated text for the letter effects from plain strings, without touching a pane.
 * The text is cut into whole characters, and those to be enlarged are wrapped in a font element of
 * their own.
 */
#include "core/transforms/lettereffects.h"

#include "core/base/text/lineends.h"

namespace qhtml {

namespace {

const QString FontEnd = QStringLiteral("</FONT>");

// The length of the character that starts at position: two for a surrogate pair or a CR LF.
qsizetype characterLength(const QString& text, qsizetype position)
{
    // The last unit has no partner to look at, so it counts as one.
    if (position + 1 >= text.size())
        return 1;
    const QChar c = text.at(position);
    const QChar next = text.at(position + 1);
    const bool pair = (c.isHighSurrogate() && next.isLowSurrogate()) || (c == u'\r' && next == u'\n');
    return pair ? 2 : 1;
}

// Calls visit with each whole character of text, in order.
template <class Visit>
void forEachCharacter(const QString& text, Visit visit)
{
    // The step is the character's own length, so "a", CR LF, "b" gives three visits, not four.
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = characterLength(text, i);
        visit(text.mid(i, length));
        i += length;
    }
}

QString inFont(const QString& size, const QString& character)
{
    return QStringLiteral("<FONT SIZE=+") + size + u'>' + character + FontEnd;
}

} // namespace

QString bigFirstLetter(const QString& text)
{
    if (text.isEmpty())
        return text;
    const qsizetype first = characterLength(text, 0);
    return inFont(QStringLiteral("2"), text.left(first)) + text.mid(first);
}

QString allBigFirstLetters(const QString& text)
{
    QString result;
    bool wordStart = true;
    // With "ab  cd" the a is enlarged, b and the first blank are copied, the second blank is
    // dropped because a word is already due, and c is enlarged.
    forEachCharacter(text, [&](const QString& character) {
        const bool blank = character == u" ";
        if (!wordStart)
            result += character;
        else if (!blank)
            result += inFont(QStringLiteral("3"), character);
        wordStart = blank;
    });
    return result;
}

QString waveLetters(const QString& text)
{
    QString result;
    int size = 3;
    // The direction is tested only after a step, so the wave must start at 3 already going down;
    // otherwise the second size would be 4.
    int step = -1;
    forEachCharacter(text, [&](const QString& character) {
        result += inFont(QString::number(size), character);
        size += step;
        if (size == 1 || size == 3)
            step = -step;
    });
    return result;
}

} // namespace qhtml
