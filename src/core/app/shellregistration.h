#pragma once

#include <QByteArray>
#include <QString>

namespace qhtml {

struct Editor;
struct ProgramState;

inline const QString ShellScriptName = QStringLiteral("addhtml.reg");
inline const QString CouldNotRegisterMessage = QStringLiteral("Could Not Register!");
// Where Register puts the desktop entry and the templates' MIME type, below the user's data folder.
inline const QString DesktopEntryPath = QStringLiteral("applications/quorbel-html.desktop");
inline const QString TemplateMimePath = QStringLiteral("mime/packages/quorbel-html-template.xml");

// The registry script that offers the program for HTML files and templates, its command naming
// the program file: ten lines, each ended by CR LF.
QByteArray shellScriptBytes(const QString& programFile);

// Writes the registry script for the running program into the program folder; a folder that
// cannot be written is passed over without a word.
void WriteShellScript(const ProgramState& state);

// The program's desktop entry with its Exec line starting the given program file, quoted as
// desktop entries quote arguments.
QByteArray desktopEntryFor(const QByteArray& entry, const QString& programFile);

// Register: the desktop entry and the templates' MIME type written into the user's data folder
// ($XDG_DATA_HOME), then the desktop's caches of both brought up to date when their tools are
// installed. "Could Not Register!" when something could not be written, a tool failed or the
// program's own path is not known (or holds a line break, which no desktop entry can carry). The
// user's default applications are left as they are. True when registered.
bool RegisterShell(Editor& editor);

} // namespace qhtml
