#pragma once

#include "core/base/files/filestamp.h"

#include <QString>

#include <optional>

namespace qhtml {

class DocumentWindow;
struct Editor;

// The words of the buttons of the questions below, in the order of their buttons.
inline const QString ReloadButton = QStringLiteral("&Reload");
inline const QString KeepTextButton = QStringLiteral("&Keep This Text");
inline const QString SaveAnywayButton = QStringLiteral("&Save Anyway");

// The question when a window gets the focus after its file changed on the disk: Yes reloads it,
// No keeps the window's text.
QString ChangedOnDiskQuestion(const QString& path);
// The question before a save would write over such a change: Yes writes, No reloads the file,
// Cancel writes nothing.
QString ChangedBeforeSaveQuestion(const QString& path);
// What a window says when its file is no longer on the disk.
QString GoneFromDiskMessage(const QString& path);

// The window has just read or written its file: the file as it is now (or as it was just before
// it was read, which a change during the reading cannot then hide) is what the window knows of it.
// Keeps the watch on the files of the open windows.
void NoteDiskFile(Editor& editor, DocumentWindow& window, std::optional<FileStamp> stamp = std::nullopt);
// Watches the files of the open windows, and only those.
void WatchOpenFiles(Editor& editor);

// The active window got the focus, or its file was seen to change: when its file changed on the
// disk since the window last read or wrote it, says so once and asks whether to reload it (its
// text goes, though Undo brings it back) or keep the window's text (the window is then changed).
// A file no longer on the disk is reported; the next save writes it anew.
void CheckDiskChanges(Editor& editor);

// Before the window's text is written over its own file: when the file changed on the disk
// since, asks whether to write over that change, reload the file instead, or cancel. True when
// the write may go on.
bool MayWriteOverDiskChanges(Editor& editor, DocumentWindow& window);

} // namespace qhtml
