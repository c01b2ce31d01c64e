#pragma once

#include <QString>

namespace qhtml {

struct Editor;

// Brings the program from nothing to one open document window: the new page, or the file named
// on the command line (an absolute path; empty for none). The program folder is already known;
// the shipped files missing there are copied in, the version record and the settings are read,
// and the main window is placed. Nothing that can wait is written: on the first run of a version
// the data files are held until FinishStartup.
void RunStartup(Editor& editor, const QString& commandLineFile);

// The steps of start-up that need not stand between starting and seeing the window, run once it
// is shown: the welcome tips, the settings saved with the preview count restarted, the extras bar
// when it opens at start-up, the version record, and the data files held so far, each written once;
// then the offer to recover the unsaved documents of an editor that did not end cleanly.
void FinishStartup(Editor& editor);

// The steps after the main window was asked to close and every document window has closed: the
// settings are saved (with the window's place when they keep it) and the temporary preview files go.
void RunShutdown(Editor& editor);

} // namespace qhtml
