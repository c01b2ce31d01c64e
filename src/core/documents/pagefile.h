#pragma once

#include "core/base/files/textcodec.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace qhtml {

class Ui;

inline const QString CantOpenFilePrefix = QStringLiteral("Can't open file: ");
inline const QString FileTooLargeMessage = QStringLiteral("The file is too large to open.");
inline const QString NotTextSuffix = QStringLiteral(" is not a text file.");

// Files of this many bytes or more are not opened.
constexpr qint64 OpenSizeLimit = 65001;

// Why a page file was not taken.
enum class PageRefusal { None, CannotOpen, TooLarge, NotText, BeyondTextSpace };

struct PageFile
{
    DecodedText content;
    PageRefusal refusal = PageRefusal::None;
    QString openError; // the system's reason when the file could not be opened
    QByteArray bytes;  // the file as it was read, when taken

    bool taken() const { return refusal == PageRefusal::None; }
};

// Why the bytes of a text file are not taken in whole (the file ends where they end): limit bytes
// or more, or a NUL byte; None when they are taken.
PageRefusal textBytesRefusal(const QByteArray& bytes, qint64 limit = OpenSizeLimit);

// The bytes of a text file, or why they are not taken: as textBytesRefusal, the file is not a
// regular file (not text), or it cannot be opened (openError says why). At most limit bytes are
// ever read, and a named pipe or a device is never waited for.
struct TextFileBytes
{
    QByteArray bytes;
    PageRefusal refusal = PageRefusal::None;
    QString openError;
};
TextFileBytes readTextFileBytes(const QString& path, qint64 limit = OpenSizeLimit);

// The page the bytes of a page file hold, or why it is refused: as textBytesRefusal, or more
// characters than a pane holds.
PageFile pageFromBytes(const QByteArray& bytes);

// The bytes of a text file the editor takes in whole (a page, or a file imported into one), or
// nothing with the reason shown: a file that cannot be read, has limit bytes or more, or is not
// text (a NUL byte, or not a regular file: a named pipe or a device is refused without waiting).
std::optional<QByteArray> ReadTextFileBytes(Ui& ui, const QString& path, qint64 limit = OpenSizeLimit);

// The reader below without a message, for callers that report in their own way.
PageFile readPageFile(const QString& path);

// The bytes a page's text is saved as: the text with one closing line end (an empty text stays
// empty), in the encoding and line ends given. A text that Windows-1252 cannot hold is written as
// UTF-8 rather than lose characters; encoding then says so.
QByteArray pageFileBytes(const QString& text, TextEncoding& encoding, LineEndStyle lineEnds);

// The one reader of every page the editor opens into a pane (the open dialog's file, a recent
// file, the file named on the command line, the page template). A file that cannot be read, has
// 65001 bytes or more, is not text (a NUL byte, or not a regular file) or holds more characters
// than a pane holds is refused with its message, and nothing of it is taken.
PageFile ReadPageFile(Ui& ui, const QString& path);

} // namespace qhtml
