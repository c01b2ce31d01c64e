#pragma once

#include <QString>

namespace qhtml {

struct Editor;

inline const QString RichTextFilter =
    QStringLiteral("Rich Text Format (*.rtf)|*.rtf|Text (*.txt)|*.txt|All Files (*.*)|*.*");
inline const QString ImportRichTextTitle = QStringLiteral("Import a Rich Text File");

// "&Rich Text > HTML" of File > "&Import": a Rich Text file converted to HTML in place of the
// selection, selected. True when inserted.
bool ImportRichText(Editor& editor);

} // namespace qhtml
