#pragma once

#include <QString>

namespace qhtml {

class DocumentWindow;
struct Editor;

inline const QString BlankPageMessage = QStringLiteral("Sorry can`t save blank pages");
inline const QString SaveDialogTitle = QStringLiteral("Save Web Document");

// A window whose caption begins with "Untitled" has never been saved: saving it asks for a name.
bool isUntitled(const DocumentWindow& window);

// The question before a save replaces a file the save dialog did not ask about.
QString ReplaceFileQuestion(const QString& name);

// Writes the active window's text to name (a relative name is taken from the HTML folder), with
// a backup copy when SaveBackup is on. The file is replaced whole or not at all. True when
// written; the window is then unchanged and captioned with the name written.
// A name chosen in the save dialog has its file name lowered with LowercaseFilenames (a document
// saved under its own name keeps it, and so does a chosen name of a file that exists, which the
// dialog asked about); when that lowered name is another existing file, the person is asked before
// it is replaced. A page read in Windows-1252 that now holds characters the code page lacks is
// written in UTF-8 only when the person says so. A chosen name may also make its folder the HTML
// folder.
bool WriteFile(Editor& editor, const QString& name, bool chosenInDialog = false);

// "&Save": the active window under its name, asking for one when it is untitled.
void SaveActive(Editor& editor);
// "Save &As...": the active window under a name chosen in the save dialog.
void SaveAs(Editor& editor);
// "Save A&ll": every open window in turn.
void SaveAll(Editor& editor);

// Before a window closes: a changed window asks whether to save. False keeps it open.
bool SavePrompt(Editor& editor, DocumentWindow& window);

} // namespace qhtml
