#pragma once

#include <QString>
#include <QStringList>

namespace qhtml {

class DocumentWindow;
struct DecodedText;
struct Editor;

inline const QString FileAlreadyOpenMessage = QStringLiteral("File already open");

// A new active window on a tab of its own, captioned path, holding the decoded text, unchanged.
DocumentWindow& showInNewWindow(Editor& editor, const QString& path, const DecodedText& decoded);

// Opens a file in a new document window; a relative path is taken from the HTML folder. A file
// already open is shown instead; a file the page reader refuses (pagefile.h) is refused with its
// message. True when a new window opened.
bool OpenFile(Editor& editor, const QString& path);

// "&Open": the open dialog, then OpenFile for the chosen file, which joins the recent files
// unless it was too large. True when a new window opened.
bool OpenCommand(Editor& editor);

// What "&Open" does with the file chosen in its dialog (nothing chosen: an empty path).
bool OpenChosenFile(Editor& editor, const QString& path);

// Files dropped from the desktop's file manager: each opens as "&Open" opens a chosen file.
void OpenDroppedFiles(Editor& editor, const QStringList& paths);

// Offers to make folder the HTML folder (asking unless AutosaveHomeFolder is on).
void FollowHtmlFolder(Editor& editor, const QString& folder);

// Opens a file chosen from a recent-files menu; the list keeps its order.
bool OpenRecentFile(Editor& editor, const QString& path);

} // namespace qhtml
