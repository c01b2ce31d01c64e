/*
 * Folds the letter case of HTML text, either throughout or only inside tags and outside their
 * double-quoted values.
 */
#include "tags/tagcase.h"

namespace qhtml {

QString foldWhole(const QString& text, bool upper)
{
    return upper ? text.toUpper() : text.toLower();
}

QString foldTagCase(const QString& text, bool upper)
{
    enum class State { Outside, InTag, InQuotes };
    State state = State::Outside;
    QString result;
    result.reserve(text.size());
    for (QChar c : text) {
        if (c == u'<')
            state = State::InTag;
        else if (c == u'"' && state == State::InTag)
            state = State::InQuotes;
        else if (c == u'"' && state == State::InQuotes)
            state = State::InTag;
        else if (c == u'>')
            state = State::Outside;
        // The state already counts c itself, so upper case turns <a href="x">b into <A HREF="x">b.
        // Folding character by character keeps the length.
        result += state == State::InTag ? (upper ? c.toUpper() : c.toLower()) : c;
    }
    return result;
}

} // namespace qhtml
