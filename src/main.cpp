#include "core/app/batchmode.h"
#include "core/app/commandline.h"
#include "core/app/startup.h"
#include "core/base/files/programfolder.h"
#include "core/base/files/shippeddata.h"
#include "core/base/program/programstate.h"
#include "core/base/recovery/recoverysession.h"
#include "ui/app/frmmdi.h"
#include "ui/app/toolwindowregistry.h"
#include "ui/base/ports/qtui.h"
#include "ui/base/widgets/firstpaint.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>

using namespace qhtml;

namespace {

QStringList argumentList(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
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
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorbel HTML"));
    QApplication::setApplicationVersion(QStringLiteral(QHTML_VERSION));
    const QString commandLineFile = line.files.isEmpty() ? QString() : QFileInfo(line.files.first()).absoluteFilePath();

    ProgramState state;
    state.paths.ProgramFolder = determineProgramFolder();
    state.paths.ShippedDataFolder = determineShippedDataFolder(QCoreApplication::applicationDirPath());
    state.recovery.setRecoveryFolder(defaultRecoveryFolder());
    state.fileWatch.turnOn();
    QtUi ui;
    frmMDI mainWindow(state, ui);
    registerToolWindows(mainWindow);
    ui.setParentWindow(&mainWindow);
    quitWhenShownIfAsked(mainWindow);
    RunStartup(mainWindow.editor(), commandLineFile);
    afterFirstPaint(mainWindow, [&mainWindow] { FinishStartup(mainWindow.editor()); });
    return QApplication::exec();
}

} // namespace

int main(int argc, char* argv[])
{
    const CommandLine line = parseCommandLine(argumentList(argc, argv));
    return line.mode == RunMode::Editor ? runEditor(argc, argv, line) : runWithoutEditor(argc, argv, line);
}
