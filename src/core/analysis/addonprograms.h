#pragma once

#include <QString>

namespace qhtml {

struct Editor;

// Starts add-on program n (1 to 5): its stored command line, split into the program and its
// arguments as a shell would split words, but never run through a shell. A program that cannot be
// started is not reported.
void StartAddonProgram(Editor& editor, int number);

// The command line that starts a program chosen by its path and nothing else: quoted when blanks or
// quotes in the path would split it into words.
QString AddonCommandLine(const QString& programPath);

// Shows the "&Addons" menu with an item for each add-on program that has a name, captioned with
// it; the menu is hidden while none has.
void ShowAddonPrograms(Editor& editor);

} // namespace qhtml
