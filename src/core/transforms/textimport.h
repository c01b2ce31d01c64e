#pragma once

#include "core/documents/documentcontroller.h"
#include "core/documents/pagefile.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace qhtml {

struct Editor;

inline const QString TextFileFilter = QStringLiteral("Text (*.txt)|*.txt|All Files (*.*)|*.*");
inline const QString InsertTextFileTitle = QStringLiteral("Insert Text File");

// What the open dialog of an import shows, and the size of the files it takes: those of a page
// under the limits in effect (a larger one offered as a large document), or, given byteLimit,
// fewer bytes than that whatever the limits.
struct ImportDialog
{
    QString title;
    QString filter;
    std::optional<qint64> byteLimit;
};

using ImportConversion = std::function<QString(const QByteArray&)>;

// Whether imported text of this many characters fits a text of textLength characters in place
// of `replaced` of them, within limit, the characters a pane holds (LimitsInEffect). The one rule
// for the size of what an import makes, whatever the size of the file it came from.
bool importedTextFits(qsizetype textLength, qsizetype replaced, qsizetype imported, qsizetype limit);

// An import into the active pane: an undo snapshot, the open dialog, the file read with the
// hourglass pointer, and what convert makes of its bytes in place of the selection, left selected.
// The file is refused with a message when it is larger than the dialog takes (a page's file while
// large documents are off is offered as one first), cannot be read, or holds a NUL byte (not
// text); the text is offered as a large document when the page would pass the text space, and
// refused whole with the text-space message when even a large document could not hold it. True
// when inserted.
bool importFile(Editor& editor, const ImportDialog& dialog, const ImportConversion& convert);

// A text file as it is inserted: read as documents are, in a PRE element when usePre.
QString importedText(const QByteArray& bytes, bool usePre);

// "&Text > HTML" of File > "&Import": a text file in place of the selection, selected. True when
// inserted.
bool ImportText(Editor& editor);
// "&Text File" of the Insert menu: the same, then the pane takes the focus.
bool InsertTextFile(Editor& editor);

} // namespace qhtml
