#pragma once

#include <QString>

#include <vector>

namespace qhtml {

// One row of Format All HTML's indent table: a tag that starts with prefix (in any case; "<LI"
// also starts "<LINK") gets the text before put in front of it. The indents are fixed per tag,
// whatever the nesting.
struct IndentRow
{
    QString prefix;
    QString before;
};

// The indent table, in the order its prefixes are tried. At most one prefix matches anywhere.
const std::vector<IndentRow>& FormatIndents();

// Format All HTML's layout pass: the text of each matching indent row goes in front of its tag,
// every tab goes, and a line end goes between "><". Nothing already there is taken away.
QString indentedHtml(const QString& text);
// The whole of Format All HTML: the tags in upper case, then laid out by indentedHtml.
QString formattedHtml(const QString& text);

// The text without any carriage return or line feed; the words either side run together.
QString withoutLineBreaks(const QString& text);

} // namespace qhtml
