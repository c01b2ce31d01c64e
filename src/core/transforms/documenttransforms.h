#pragma once

#include <QLatin1StringView>
#include <QString>

#include <vector>

namespace qhtml {

// One row of Format All HTML's indent table: a tag that starts with prefix (in any case; "<LI"
// also starts "<LINK") gets the text before put in front of it. The indents are fixed per tag,
// whatever the nesting.
struct IndentRow
{
    QLatin1StringView prefix; // in capitals
    QString before;
};

// The indent table, in the order its prefixes are tried. At most one prefix matches anywhere.
const std::vector<IndentRow>& FormatIndents();

// Format All HTML: the tags in upper case, then laid out wherever a browser shows no difference
// (PageSpacing): the text of each matching indent row goes in front of its tag, a line end goes
// between "><", and every tab goes (a run of them between two words leaves one blank). The content
// of PRE, TEXTAREA, SCRIPT, STYLE and the like stays as written, and nothing else already there is
// taken away.
QString formattedHtml(const QString& text);

// The text without its carriage returns and line feeds, the content of PRE, TEXTAREA, SCRIPT,
// STYLE and the like aside. No two words run together: a run of them between two characters that
// are not blanks leaves one blank, unless it stands beside a block's tag (PageSpacing).
QString withoutLineBreaks(const QString& text);

} // namespace qhtml
