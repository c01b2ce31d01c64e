#pragma once

#include "core/app/commandline.h"
#include "core/base/state/documentlimits.h"

#include <QString>

class QIODevice;

namespace qhtml {

// The exit codes of the commands that run without the editor.
constexpr int ExitSuccess = 0;
constexpr int ExitCheckFoundErrors = 1; // --check: some file has an error (or tidy found anything); --spell: a misspelt word
constexpr int ExitTrouble = 2;          // a file could not be read or rewritten, or the command line is wrong

// The limits the batch commands read and write files under: a page's, unless --large or the
// editor's setting Large documents lifts them.
DocumentLimits batchLimits(const CommandLine& line);

// The text --version prints.
QString versionText();

// The text of a page after a batch rewrite, the same function the editor's command runs.
QString transformedText(const QString& text, BatchTransform transform);

// Runs what the command line asks for when it is not the editor: the help or version text, a
// usage error, --check (its findings to out as FILE:LINE: error|warning: ... lines), --spell (each
// misspelt word to out as FILE:LINE: misspelt: WORD (suggestions)), a rewrite of each file in
// place (or to out with --stdout), or --rtf (the HTML the Rich Text import makes of each file, to
// out). Files are read and written as the editor reads, saves and imports them; a file whose
// command fails is left as it was, and the others go on. Messages go to err. Gives the exit code.
int RunCommandLine(const CommandLine& line, QIODevice& out, QIODevice& err);

} // namespace qhtml
