#include "core/app/startup.h"
#include "core/base/programfolder.h"
#include "core/base/programstate.h"
#include "core/base/recoverysession.h"
#include "core/base/shippeddata.h"
#include "ui/app/frmmdi.h"
#include "ui/app/toolwindowregistry.h"
#include "ui/base/qtui.h"
#include "ui/base/firstpaint.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>

using namespace qhtml;

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorbel HTML"));
    QApplication::setApplicationVersion(QStringLiteral(QHTML_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Quorbel HTML, an editor for hand-written HTML pages"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("The page to open."), QStringLiteral("[FILE]"));
    parser.process(application);
    const QStringList files = parser.positionalArguments();
    const QString commandLineFile = files.isEmpty() ? QString() : QFileInfo(files.first()).absoluteFilePath();

    ProgramState state;
    state.paths.ProgramFolder = determineProgramFolder();
    state.paths.ShippedDataFolder = determineShippedDataFolder(QCoreApplication::applicationDirPath());
    state.recovery.setRecoveryFolder(defaultRecoveryFolder());
    QtUi ui;
    frmMDI mainWindow(state, ui);
    registerToolWindows(mainWindow);
    ui.setParentWindow(&mainWindow);
    quitWhenShownIfAsked(mainWindow);
    RunStartup(mainWindow.editor(), commandLineFile);
    afterFirstPaint(mainWindow, [&mainWindow] { FinishStartup(mainWindow.editor()); });
    return QApplication::exec();
}
