#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace qhtml {

struct Editor;

inline const QString TextFileFilter = QStringLiteral("Text (*.txt)|*.txt|All Files (*.*)|*.*");
inline const QString InsertTextFileTitle = QStringLiteral("Insert Text File");

// What the open dialog of an import shows.
struct ImportDialog
{
    QString title;
    QString filter;
};

using ImportConversion = std::function<QString(const QByteArray&)>;

// An import into the active pane: an undo snapshot, the open dialog, the file read with the
// hourglass pointer, and what convert makes of its bytes in place of the selection, left selected.
// The file is refused with a message when it has 65001 bytes or more, cannot be read, or holds a
// NUL byte (not text); the text is refused whole with the text-space message when the pane could
// not hold it. True when inserted.
bool importFile(Editor& editor, const ImportDialog& dialog, const ImportConversion& convert);

// A text file as it is inserted: read as documents are, in a PRE element when usePre.
QString importedText(const QByteArray& bytes, bool usePre);

// "&Text > HTML" of File > "&Import": a text file in place of the selection, selected. True when
// inserted.
bool ImportText(Editor& editor);
// "&Text File" of the Insert menu: the same, then the pane takes the focus.
bool InsertTextFile(Editor& editor);

} // namespace qhtml
