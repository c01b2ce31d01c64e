#pragma once

#include <QByteArray>
#include <QString>

namespace qhtml {

// The HTML fragment of a Rich Text file, read as word processors write it (RTF 1.x).
//
// The bytes are read as documents are (UTF-8, else Windows-1252; every line ended by CR LF).
// Groups are followed: a group's formatting ends with it, and groups that hold no text of the
// document are skipped whole (the font table, stylesheet, info, headers and footers, pictures,
// object data, list tables, bookmarks, shape properties, any group marked "\*" whose word is not
// one read here). The colour table is read for the colour words. A field shows its result, a
// HYPERLINK field in an A element; a template's MACROBUTTON field shows its text.
//
// Bold, italic, underline, centring, right alignment, font sizes and colours become B, I, U,
// P ALIGN and FONT elements, opened for the text they format and closed, innermost first, where
// it ends; paragraph marks and line breaks become BR, tabs TAB, list-item labels LI, table rows
// and cells TABLE, TR and TD. Symbol words, Unicode characters and bytes in the file's code page
// give their characters. The file's "<", ">" and "&" become "&lt;", "&gt;" and "&amp;".
//
// The blank that ends a control word and the file's line breaks are copied, as the page's source
// keeps the file's layout, except where they would part two characters the document has side by
// side; a file that is not Rich Text keeps its lines. Blanks and line breaks before the body (the
// first paragraph mark, paragraph defaults, language word or text) are dropped.
//
// Any bytes give a result, in time linear in their size.
QString RichTextToHtml(const QByteArray& rtf);

} // namespace qhtml
