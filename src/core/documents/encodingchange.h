#pragma once

#include <QString>
#include <QStringList>

namespace qhtml {

class DocumentWindow;
struct Editor;

// A page read in Windows-1252 that now holds characters the code page lacks can only be saved in
// UTF-8, and a charset the page declares would then be wrong: the person is asked first.
QString EncodingChangeQuestion(const QString& name, const QStringList& characters);

// Whether the window's text may be saved as name: always in its own encoding; in UTF-8 in place
// of Windows-1252 only when the person says so.
bool MaySaveInEncoding(Editor& editor, const DocumentWindow& window, const QString& name, const QString& text);

} // namespace qhtml
