#pragma once

#include <QString>
#include <QStringView>

#include <functional>
#include <limits>
#include <vector>

namespace qhtml {

// A word of a page's text: where it stands in the page (its first character and its length, as
// written) and the word as a reader sees it, each entity in it read as its character
// ("caf&eacute;" is "café").
struct PageWord
{
    qsizetype start = 0;
    qsizetype length = 0;
    QString word;

    qsizetype end() const { return start + length; }
    bool operator==(const PageWord&) const = default;
};

// The words of a page's text that begin at from or later, in page order: never a tag name, an
// attribute value, a comment, a declaration, SCRIPT or STYLE content or an entity's name. A "<"
// opens markup only where HTML says one does (followed by a letter, "/", "!" or "?"). Letters,
// marks and apostrophes between letters make a word; left out are single letters, words with
// digits or underscores, words in capitals only (acronyms) and the parts of addresses and file
// names (a word touching "@", "/", "\" or a "." or ":" followed by more of the name).
std::vector<PageWord> pageWords(QStringView text, qsizetype from = 0);

// The same words one by one, those that begin from from up to before to, for as long as visit
// returns true.
void visitPageWords(QStringView text, qsizetype from, qsizetype to, const std::function<bool(PageWord&&)>& visit);
inline constexpr qsizetype PageEnd = std::numeric_limits<qsizetype>::max();

// The language the page says it is in: the lang (or xml:lang) attribute of its HTML element, as
// written; empty when it says none.
QString pageLanguage(QStringView text);

} // namespace qhtml
