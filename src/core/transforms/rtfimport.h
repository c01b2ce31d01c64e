#pragma once

#include <QString>

namespace qhtml {

struct Editor;

inline const QString RichTextFilter =
    QStringLiteral("Rich Text Format (*.rtf)|*.rtf|Text (*.txt)|*.txt|All Files (*.*)|*.*");
inline const QString ImportRichTextTitle = QStringLiteral("Import a Rich Text File");

// Rich Text files are read up to this size (64 MiB): a word processor's file holds its pictures
// and tables of fonts and styles, so its size says little about its text. What counts is the size
// of the HTML made of it, which must fit the pane.
constexpr qint64 RichTextByteLimit = qint64(64) * 1024 * 1024;

// "&Rich Text > HTML" of File > "&Import": a Rich Text file converted to HTML in place of the
// selection, selected. True when inserted.
bool ImportRichText(Editor& editor);

} // namespace qhtml
