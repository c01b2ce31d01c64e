#pragma once

#include <QString>

namespace qhtml {

struct Editor;

// The help file the program ships; it lives in the program folder. Each topic is at an anchor
// named after its help context number.
inline const QString HelpFileName = QStringLiteral("qhtml-help.html");
inline const QString NoHelpFileMessage = QStringLiteral("No Help File Found!");
inline const QString NoHelpFileCaption = QStringLiteral("STOP!");

// Shows the help file at a topic (0: its contents); without a help file the person is told so.
void ShowHelp(Editor& editor, int context);

} // namespace qhtml
