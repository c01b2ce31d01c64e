// The editor, built as a library of its own that the program (main.cpp) loads only when the
// editor starts: the batch commands never load the windows and the libraries under them.
#include "core/app/editorlibrary.h"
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

#include <type_traits>

using namespace qhtml;

extern "C" Q_DECL_EXPORT int qhtmlRunEditor(int& argc, char** argv, const QString& commandLineFile)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorbel HTML"));
    QApplication::setApplicationVersion(QStringLiteral(QHTML_VERSION));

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

// The entry has the type the program calls it by.
static_assert(std::is_same_v<decltype(&qhtmlRunEditor), RunEditorFunction>);
