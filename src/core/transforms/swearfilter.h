#pragma once

#include <QString>
#include <QStringList>

namespace qhtml {

// The words "Remove SWEAR words" replaces, in the order it looks for them. Each ends in a blank,
// so a word is found only with a blank after it, also at the end of a longer word.
const QStringList& SwearWords();

// Every listed word of text, compared ignoring case, replaced by replacement and one blank. The
// search goes on right after each replacement, and what the filter put in is never searched
// again, for that word or a later one: the person's replacement stands as typed, even when it
// holds a listed word, and the filter always ends. (No listed word ends another, so two words
// never compete for the same letters and the order of the list decides nothing here.)
QString withoutSwearWords(const QString& text, const QString& replacement);

} // namespace qhtml
