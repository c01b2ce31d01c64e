#pragma once

#include "core/base/files/textcodec.h"
#include "core/base/state/documentlimits.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace qhtml {

class Ui;
struct Editor;

inline const QString CantOpenFilePrefix = QStringLiteral("Can't open file: ");
inline const QString FileTooLargeMessage = QStringLiteral("The file is too large to open.");
inline const QString NotTextSuffix = QStringLiteral(" is not a text file.");

// Why a page file was not taken.
enum class PageRefusal { None, CannotOpen, TooLarge, NotText, BeyondTextSpace };

struct PageFile
{
    DecodedText content;
    PageRefusal refusal = PageRefusal::None;
    QString openError; // the system's reason when the file could not be opened
    QByteArray bytes;  // the file as it was read, when taken or when it opens as a large document
    // Refused only for the limits asked, and within those of a large document: then content holds
    // the whole page, so that it can be opened as a large document without reading it again.
    // (From readPageFileWithin, a file refused for its size comes with neither content nor bytes.)
    bool opensAsLargeDocument = false;

    bool taken() const { return refusal == PageRefusal::None; }
};

// Why the bytes of a text file are not taken in whole (the file ends where they end): limit bytes
// or more, or a NUL byte; None when they are taken.
PageRefusal textBytesRefusal(const QByteArray& bytes, qint64 limit = OpenSizeLimit);

// The bytes of a text file, or why they are not taken: as textBytesRefusal, the file is not a
// regular file (not text), or it cannot be opened (openError says why). At most limit bytes are
// ever read (none when the file system says the file has more), and a named pipe or a device is
// never waited for.
struct TextFileBytes
{
    QByteArray bytes;
    PageRefusal refusal = PageRefusal::None;
    QString openError;
};
TextFileBytes readTextFileBytes(const QString& path, qint64 limit = OpenSizeLimit);

// The page the bytes of a page file hold, or why it is refused: as textBytesRefusal, or more
// characters than the limits let a pane hold.
PageFile pageFromBytes(const QByteArray& bytes, const DocumentLimits& limits);

// The reader below without a message, for callers that report in their own way. At most the
// bytes of the largest document are read.
PageFile readPageFile(const QString& path, const DocumentLimits& limits);

// As readPageFile, for a reader that takes a page only within the limits (a batch command): a file
// refused for its size is read in steps and let go, not read and decoded whole, only to learn
// whether it is text that a large document would take.
PageFile readPageFileWithin(const QString& path, const DocumentLimits& limits);

// The bytes a page's text is saved as: the text with one closing line end (an empty text stays
// empty), in the encoding and line ends given. A text that Windows-1252 cannot hold is written as
// UTF-8 rather than lose characters; encoding then says so.
QByteArray pageFileBytes(const QString& text, TextEncoding& encoding, LineEndStyle lineEnds);

// A page file read under the given limits; a file that cannot be read, is larger than they let
// a page be, or is not text (a NUL byte, or not a regular file: a named pipe or a device is
// refused without waiting) is refused with its message, and nothing of it is taken. Used for the page template, which is never a large document.
PageFile ReadPageFile(Ui& ui, const QString& path, const DocumentLimits& limits);

// The one reader of every page the person opens into a pane (the open dialog's file, a recent
// file, the file named on the command line, the project manager's). As ReadPageFile under the
// limits in effect, but a page larger than a page may be, while large documents are off, is not
// refused at once: the person is asked whether to open it as a large document (largedocumentquestion.h).
PageFile ReadPageFile(Editor& editor, const QString& path);

// The bytes of a text file taken in whole into a pane (a file imported into a page) or read for
// what it holds, or nothing with the reason shown: a file that cannot be read, has limit bytes or
// more, or is not text (a NUL byte, or not a regular file).
std::optional<QByteArray> ReadTextFileBytes(Ui& ui, const QString& path, qint64 limit = OpenSizeLimit);

// The same for an import into a page under the limits in effect; a file too large for a page is
// offered as a large document first.
std::optional<QByteArray> ReadTextFileBytes(Editor& editor, const QString& path);

} // namespace qhtml
