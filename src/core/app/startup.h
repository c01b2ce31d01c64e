#pragma once

#include <QString>

namespace qhtml {

struct Editor;

// Brings the program from nothing to one open document window: the new page, or the file named
// on the command line (an absolute path; empty for none). The program folder is already known;
// the shipped files missing there are copied in, the version record and the settings are read,
// and the main window is placed.
void RunStartup(Editor& editor, const QString& commandLineFile);

// The steps after the main window was asked to close and every document window has closed: the
// settings are saved (with the window's place when they keep it) and the temporary preview files go.
void RunShutdown(Editor& editor);

} // namespace qhtml
