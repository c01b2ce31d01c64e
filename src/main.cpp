// The program: a batch command runs here with Qt Core alone; the editor is loaded from its own
// library (editor.cpp) only when it starts.
#include "core/app/batchmode.h"
#include "core/app/commandline.h"
#include "core/app/editorlibrary.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>

using namespace qhtml;

namespace {

QStringList argumentList(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// The folder of the program file itself, known before any application object exists.
QString executableFolder()
{
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

// Everything but the editor runs without a display and without widgets.
int runWithoutEditor(int argc, char* argv[], const CommandLine& line)
{
    QCoreApplication application(argc, argv);
    QFile out;
    QFile err;
    out.open(stdout, QIODevice::WriteOnly | QIODevice::Unbuffered);
    err.open(stderr, QIODevice::WriteOnly | QIODevice::Unbuffered);
    return RunCommandLine(line, out, err);
}

int runEditor(int argc, char* argv[], const CommandLine& line)
{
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
    return line.mode == RunMode::Editor ? runEditor(argc, argv, line) : runWithoutEditor(argc, argv, line);
}
