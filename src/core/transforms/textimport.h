#pragma once

#include "core/documents/documentcontroller.h"
#include "core/documents/pagefile.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace qhtml {

struct Editor;

inline const QString TextFileFilter = QStringLiteral("Text (*.txt)|*.txt|All Files (*.*)|*.*");
inline const QString InsertTextFileTitle = QStringLiteral("Insert Text File");

// What the open dialog of an import shows, and the size of the files it takes: fewer bytes than
// byteLimit.
struct ImportDialog
{
    QString title;
    QString filter;
    qint64 byteLimit = OpenSizeLimit;
};

using ImportConversion = std::function<QString(const QByteArray&)>;

// Whether imported text of this many characters fits a text of textLength characters in place
// of `replaced` of them, within limit, the characters a pane holds. The one rule for the size of
// what an import makes, whatever the size of the file it came from.
bool importedTextFits(qsizetype textLength, qsizetype replaced, qsizetype imported, qsizetype limit = TextSpaceLimit);

// An import into the active pane: an undo snapshot, the open dialog, the file read with the
// hourglass pointer, and what convert makes of its bytes in place of the selection, left selected.
// The file is refused with a message when it has the dialog's byteLimit bytes or more, cannot be
// read, or holds a NUL byte (not text); the text is refused whole with the text-space message
// when the pane could not hold it. True when inserted.
bool importFile(Editor& editor, const ImportDialog& dialog, const ImportConversion& convert);

// A text file as it is inserted: read as documents are, in a PRE element when usePre.
QString importedText(const QByteArray& bytes, bool usePre);

// "&Text > HTML" of File > "&Import": a text file in place of the selection, selected. True when
// inserted.
bool ImportText(Editor& editor);
// "&Text File" of the Insert menu: the same, then the pane takes the focus.
bool InsertTextFile(Editor& editor);

} // namespace qhtml
