#pragma once

#include <QString>

namespace qhtml {

struct Editor;

inline const QString CantOpenFilePrefix = QStringLiteral("Can't open file: ");
inline const QString FileTooLargeMessage = QStringLiteral("The file is too large to open.");
inline const QString FileAlreadyOpenMessage = QStringLiteral("File already open");
// Follows the path of a file holding a NUL byte.
inline const QString NotTextMessage = QStringLiteral(" is not a text file.");

// Files of this many bytes or more are not opened.
constexpr qint64 OpenSizeLimit = 65001;

// Opens a file in a new document window. A file already open is shown instead; a file that
// cannot be read, is not text, or holds more than a pane can, is refused with a message.
// True when a new window opened.
bool OpenFile(Editor& editor, const QString& path);

// "&Open": the open dialog, then OpenFile for the chosen file unless it is too large.
// True when a file was chosen.
bool OpenCommand(Editor& editor);

// Offers to make folder the HTML folder (asking unless AutosaveHomeFolder is on).
void FollowHtmlFolder(Editor& editor, const QString& folder);

// Opens a file chosen from a recent-files menu; the list keeps its order.
bool OpenRecentFile(Editor& editor, const QString& path);

} // namespace qhtml
