#pragma once

#include <QString>

namespace qhtml {

// The editor's windows are built into a library of their own that the program loads only when it
// starts the editor, so that the batch commands run with Qt Core alone.

// The library's file: in the library folder beside the program's bin folder when there is one (an
// installed copy, wherever it was installed or moved to), else beside the program (the build tree).
QString editorLibraryFile(const QString& executableFolder);

// The editor as the library offers it: makes the application and the main window, opens the file
// named on the command line (an absolute path; empty for none) and runs until the editor ends.
// Gives the exit code.
using RunEditorFunction = int (*)(int& argc, char** argv, const QString& commandLineFile);
inline constexpr char RunEditorSymbol[] = "qhtmlRunEditor";

} // namespace qhtml
