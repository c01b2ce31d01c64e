#pragma once

#include <QByteArray>
#include <QString>

namespace qhtml {

// The HTML fragment of a Rich Text file, by a small single-pass converter.
//
// The bytes are read as documents are (UTF-8, else Windows-1252; every line ended by CR LF). Bold,
// italic, underline, centring, right alignment, paragraph marks, tabs, font sizes, colours of the
// colour table and list-item markers become tags; every other control word is dropped with what
// follows it up to the next blank or line end, and groups are not interpreted. Characters written as
// escapes ("\\'e9", "\\u233?") are kept, with the letters that follow them in the same word. The text of the
// header is dropped: everything before the first paragraph mark or language word, or in a file
// without a language word before the first paragraph defaults word (\pard) too. Formatting is
// closed by the first later control run that gives no tag, and what is still open at the end is
// closed there.
//
// Colour words number the colour table's entries as written, an empty first entry included; an
// entry that names no colour component stands for the default colour and gives no FONT tag, and a
// component left out of an entry is 0. The table ends with its group or at the language word.
//
// Any bytes give a result. The colour table and a control run have no size limit: every colour and
// every word counts.
QString RichTextToHtml(const QByteArray& rtf);

} // namespace qhtml
