/*
 * Folds letter case, either for a whole text or just within tags, and applies the latter to the
 * pending tag pair.
 */
#include "core/base/tagcase.h"

#include "core/base/editor.h"
#include "core/base/programstate.h"
#include "core/base/snapshot.h"

namespace qhtml {

QChar foldAscii(QChar c, bool upper)
{
    const char16_t u = c.unicode();
    if (upper && u >= u'a' && u <= u'z')
        return QChar(char16_t(u - u'a' + u'A'));
    if (!upper && u >= u'A' && u <= u'Z')
        return QChar(char16_t(u - u'A' + u'a'));
    return c;
}

QString foldWhole(const QString& text, bool upper)
{
    // Unlike foldAscii this covers letters of other scripts and can change the length: "ß" becomes
    // "SS" in upper case.
    return upper ? text.toUpper() : text.toLower();
}

QString foldTagCase(const QString& text, bool upper)
{
    // A double quote counts only once a tag is open; in text between tags it changes nothing.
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
        // The state already includes c here. With upper set, <a href="x">b becomes <A HREF="x">b.
        result += state == State::InTag ? foldAscii(c, upper) : c;
    }
    return result;
}

void ApplyTagCase(Editor& editor)
{
    TakeSnapshot(editor);
    TagState& tags = editor.state.tags;
    const bool upper = editor.state.settings.UppercaseTags;
    tags.tagPair = {foldTagCase(tags.tagPair.StartTag, upper), foldTagCase(tags.tagPair.EndTag, upper)};
    tags.lastTagPair = tags.tagPair;
}

} // namespace qhtml
