#pragma once

#include <QString>

namespace qhtml {

struct Editor;

// The browser kinds (BrowserKind): how the browser is given the preview.
namespace BrowserKind {
inline const QString Netscape = QStringLiteral("NETSCAPE");
inline const QString Microsoft = QStringLiteral("MICROSOFT");
inline const QString Micro2 = QStringLiteral("MICRO2");
inline const QString Other = QStringLiteral("OTHER");
} // namespace BrowserKind

// The open dialog that asks for the browser program.
inline const QString BrowserQuestionTitle = QStringLiteral("Browser Loaction ?");
inline const QString ProgramFileFilter = QStringLiteral("Program (*.exe)|*.exe|All Files (*.*)|*.*");

// The kind a browser program's file name tells (NETSCAPE.EXE, IEXPLORE.EXE, IE20.EXE in any
// case), or empty for any other program.
QString browserKindOfProgram(const QString& path);

// The file:// URL of a local file, each character that would change its meaning escaped.
QString fileUrlOf(const QString& path);

// Asks where the browser is; the chosen program becomes BrowserPath with the kind its name tells
// (OTHER for any other), and the settings are saved at once. False when cancelled: nothing changes.
bool AskForBrowser(Editor& editor);

// "&Preview in Browser": writes the active pane's text to the next preview file and starts the
// browser on it (the desktop's default browser when BrowserPath is empty), as BrowserKind says.
// A browser that cannot be started is asked for; unless the chosen one is of the kind OTHER, the
// preview then runs again.
void PreviewInBrowser(Editor& editor);

} // namespace qhtml
