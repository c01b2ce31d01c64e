/*
 * Offers the program to the desktop in two separate ways: a registry script written into the
 * program folder, and a desktop entry with a MIME type written into the user's data folder.
 * RegisterShell is one chain of steps in which the first failure skips the rest and shows the
 * message; files written before that stay where they are. Both ways take the program's path from
 * QCoreApplication, so the application object must exist first.
 */
#include "core/app/shellregistration.h"

#include "core/base/files/wholefile.h"
#include "core/base/ports/editor.h"
#include "core/base/ports/ui.h"
#include "core/base/program/programstate.h"
#include "core/base/text/lineends.h"
#include "core/base/text/pathtext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace qhtml {

namespace {

// The ":/" prefix makes QFile read both from the resources built into the program.
const QString DesktopEntryResource = QStringLiteral(":/desktop/quorbel-html.desktop");
const QString TemplateMimeResource = QStringLiteral(":/desktop/quorbel-html-template.xml");
constexpr int CacheToolTimeout = 30000; // ms

// The characters that make an Exec argument need quotes; inside them these four take a backslash.
const QString ExecReservedCharacters = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
// All four are also in ExecReservedCharacters, so an argument that gets one of these backslashes
// is sure to get its quotes.
const QString ExecEscapedInQuotes = QStringLiteral("\"`$\\");

// Works in two layers: first the quoting of an Exec argument, then the doubling of backslashes for
// the entry file. /opt/a$b becomes "/opt/a\$b" with its quotes and then "/opt/a\\$b"; a backslash
// in the path itself ends up as four. The doubling must stay last, or the backslashes added by the
// quoting would miss it.
QString quotedExecArgument(const QString& argument)
{
    QString quoted;
    for (const QChar c : argument) {
        if (ExecEscapedInQuotes.contains(c))
            quoted += u'\\';
        // A single percent sign starts a field code such as %f in an Exec line, so a literal one
        // is doubled: /opt/50% gives /opt/50%% and needs no quotes.
        quoted += c == u'%' ? QStringLiteral("%%") : QString(c);
    }
    bool reserved = false;
    for (const QChar c : argument)
        reserved = reserved || ExecReservedCharacters.contains(c);
    if (reserved)
        quoted = QStringLiteral("\"") + quoted + QStringLiteral("\"");
    // The value itself is a desktop entry string, where a backslash is written twice.
    return quoted.replace(u'\\', QStringLiteral("\\\\"));
}

// A resource that cannot be opened gives no bytes, which writeIntoDataFolder then takes as a
// failure.
QByteArray resourceBytes(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs a cache tool on a folder when the tool is installed; false when it ran and failed.
bool updateCache(const QString& tool, const QString& folder)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return true;
    QProcess process;
    // The tool's error output goes to the program's own; its standard output stays unread in the
    // process object.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, {folder});
    // Blocks the caller for up to 30 seconds per tool. A tool that cannot start or overruns the
    // time counts as failed, and the process object kills one still running when it goes out of
    // scope.
    return process.waitForFinished(CacheToolTimeout) && process.exitStatus() == QProcess::NormalExit
           && process.exitCode() == 0;
}

// Refuses empty bytes before touching the disk, so a missing resource never leaves an empty file.
// WriteWholeFile reports success by an empty result.
bool writeIntoDataFolder(const QString& dataFolder, const QString& path, const QByteArray& bytes)
{
    // Plain joining, so dataFolder must end in a slash; RegisterShell sees to that.
    const QString target = dataFolder + path;
    return !bytes.isEmpty() && QDir().mkpath(folderPart(target)) && WriteWholeFile(target, bytes).isEmpty();
}

} // namespace

QByteArray shellScriptBytes(const QString& programFile)
{
    const QString command = QStringLiteral(" = ") + programFile + QStringLiteral(" %1");
    const QStringList lines = {
        QStringLiteral("REGEDIT"),
        QString(),
        QStringLiteral("HKEY_CLASSES_ROOT\\.tpl\\ = qhtml"),
        QStringLiteral("HKEY_CLASSES_ROOT\\qhtml\\shell\\Editqhtml = Open With Quorbel HTML"),
        QStringLiteral("HKEY_CLASSES_ROOT\\qhtml\\shell\\Editqhtml\\command") + command,
        QStringLiteral("HKEY_CLASSES_ROOT\\NetscapeMarkup\\shell\\Editqhtml = Edit With Quorbel HTML"),
        QStringLiteral("HKEY_CLASSES_ROOT\\NetscapeMarkup\\shell\\Editqhtml\\command") + command,
        QStringLiteral("HKEY_CLASSES_ROOT\\htmlfile\\shell\\Editqhtml = Edit With Quorbel HTML"),
        QStringLiteral("HKEY_CLASSES_ROOT\\htmlfile\\shell\\Editqhtml\\command") + command,
        QStringLiteral("* END OF FILE"),
    };
    // The join puts line ends only between the lines; the extra one closes the last.
    return (lines.join(LineEnd) + LineEnd).toUtf8();
}

void WriteShellScript(const ProgramState& state)
{
    // ProgramFolder is expected to end in a slash, as nothing is put between it and the name.
    WriteRecreatableFile(state.paths.ProgramFolder + ShellScriptName,
                         shellScriptBytes(QCoreApplication::applicationFilePath()));
}

// Splits and joins on the same character, so the other lines and a final line break come through
// unchanged. Each line starting with "Exec=" is replaced, whatever group it stands in; "TryExec="
// does not match. The %f is added after the quoting, which would otherwise double its percent
// sign.
QByteArray desktopEntryFor(const QByteArray& entry, const QString& programFile)
{
    QStringList lines = QString::fromUtf8(entry).split(u'\n');
    for (QString& line : lines) {
        if (line.startsWith(QStringLiteral("Exec=")))
            line = QStringLiteral("Exec=") + quotedExecArgument(programFile) + QStringLiteral(" %f");
    }
    return lines.join(u'\n').toUtf8();
}

bool RegisterShell(Editor& editor)
{
    const QString dataFolder = withClosingSlash(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    const QString programFile = QCoreApplication::applicationFilePath();
    // The order matters: the path is checked before it is put into the entry, and the cache tools
    // run after both files are written because they read them. The MIME tool gets the "mime"
    // folder, the parent of "packages" where the file lies.
    const bool registered =
        !programFile.isEmpty() && !programFile.contains(u'\n')
        && writeIntoDataFolder(dataFolder, DesktopEntryPath, desktopEntryFor(resourceBytes(DesktopEntryResource), programFile))
        && writeIntoDataFolder(dataFolder, TemplateMimePath, resourceBytes(TemplateMimeResource))
        && updateCache(QStringLiteral("update-desktop-database"), dataFolder + folderPart(DesktopEntryPath))
        && updateCache(QStringLiteral("update-mime-database"), dataFolder + QStringLiteral("mime"));
    if (!registered)
        editor.ui.message(CouldNotRegisterMessage);
    return registered;
}

} // namespace qhtml
