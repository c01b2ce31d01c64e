// The program: a batch command runs here with Qt Core alone; the editor is loaded from its own
// library (editor.cpp) only when it starts.
#include "core/app/batchmode.h"
#include "core/app/commandline.h"
#include "core/app/editorlibrary.h"

#include <QFile>
#include <QFileInfo>
#include <QLibrary>

#include <malloc.h>

using namespace qhtml;

namespace {

// Allocations this large are mapped on their own (glibc's default, kept fixed).
constexpr int LargeAllocation = 128 * 1024;

QStringList argumentList(int argc, char* argv[])
{
    QStringList arguments;
    // The program's own name at index 0 is kept, so parseCommandLine receives it too.
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// The folder of the program file itself, known before any application object exists.
QString executableFolder()
{
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

// Everything but the editor runs without a display and without widgets, and without an
// application object: a batch command has no event loop, and setting one up (the C library's
// locale read from the system's archive among it) took a twentieth of a small page's run.
int runWithoutEditor(const CommandLine& line)
{
    QFile out;
    QFile err;
    out.open(stdout, QIODevice::WriteOnly | QIODevice::Unbuffered);
    err.open(stderr, QIODevice::WriteOnly | QIODevice::Unbuffered);
    return RunCommandLine(line, out, err);
}

int runEditor(int argc, char* argv[], const CommandLine& line)
{
    // A large page's text is copied whole now and then (a transform, an undo); each such copy goes
    // back to the system when it is let go, rather than staying with the process for good.
    mallopt(M_MMAP_THRESHOLD, LargeAllocation);
    const QString commandLineFile = line.files.isEmpty() ? QString() : QFileInfo(line.files.first()).absoluteFilePath();
    QLibrary library(editorLibraryFile(executableFolder()));
    const auto run = reinterpret_cast<RunEditorFunction>(library.resolve(RunEditorSymbol));
    if (!run) {
        QFile err;
        err.open(stderr, QIODevice::WriteOnly | QIODevice::Unbuffered);
        err.write("qhtml: the editor cannot be started: " + library.errorString().toLocal8Bit() + '\n');
        return ExitTrouble;
    }
    return run(argc, argv, commandLineFile);
}

} // namespace

int main(int argc, char* argv[])
{
    const CommandLine line = parseCommandLine(argumentList(argc, argv));
    return line.mode == RunMode::Editor ? runEditor(argc, argv, line) : runWithoutEditor(line);
}
