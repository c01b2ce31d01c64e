#pragma once

#include "core/analysis/pagecheck.h"

#include <QString>
#include <QStringList>

namespace qhtml {

// What the command line asks for: the editor (with a file or none), the help or version text, a
// batch command that needs no display, or nothing sensible (error says why).
enum class RunMode { Editor, Help, Version, Check, Spell, Transform, RichText, Error };

// The whole-document rewrites a batch command can run.
enum class BatchTransform { Format, Upper, Lower, Compact };

struct CommandLine
{
    RunMode mode = RunMode::Editor;
    QStringList files;                         // the files named, in order
    CheckChoices checks;                       // --check: the targets checked for
    BatchTransform transform = BatchTransform::Format;
    bool toStdout = false;                     // a rewrite printed instead of written
    bool large = false;                        // --large: no limits of a page for this run
    QString error;                             // RunMode::Error: what is wrong

    bool operator==(const CommandLine&) const = default;
};

// The name --target takes for each target of the compatibility table, in target order, and for
// HTML5 (only when named: without --target the six are checked).
inline constexpr std::array<const char*, CheckTargetCount> CheckTargetOptionNames{
    "html2", "netscape1.1", "netscape2", "ie2", "ie3", "netscape3"};
inline constexpr const char* Html5TargetOptionName = "html5";

// Reads the program's arguments (the program's own name first, as main gets them).
CommandLine parseCommandLine(const QStringList& arguments);

// What --help prints: the forms of the command line, every option and the exit codes.
QString commandLineHelp();

} // namespace qhtml
