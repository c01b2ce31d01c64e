// Large documents in the main window (offscreen), on real pages of about 1 MB and 8 MB from
// Debian's documentation (bench/large-corpus builds them in /work/corpus/large, or
// QHTML_LARGE_CORPUS names the folder): opening a page until it is painted, a keystroke until the
// pane is painted again, undo of that keystroke, the colour view, Find Next, and Replace All of every
// "string" (11,046 on the 8 MB page). Each reports the resident memory the program grew by, against the page.
#include "core/app/appcommands.h"
#include "core/app/startup.h"
#include "core/base/commands/activepane.h"
#include "core/base/commands/commandkeys.h"
#include "core/base/commands/commandtable.h"
#include "core/base/ports/editpane.h"
#include "core/base/program/programstate.h"
#include "core/colouring/colourview.h"
#include "core/documents/opendocument.h"
#include "core/documents/searchdialogs.h"
#include "ui/app/frmmdi.h"
#include "ui/base/ports/qtui.h"
#include "ui/documents/frmnotepad.h"
#include "ui/documents/panewidget.h"
#include "offscreenmain.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>

using namespace qhtml;

namespace {

// The pages, by the benchmarks' argument: 0 the page of about 1 MB, 1 the one of about 8 MB.
QString pagePath(int page)
{
    const QString folder = qEnvironmentVariableIsSet("QHTML_LARGE_CORPUS")
        ? qEnvironmentVariable("QHTML_LARGE_CORPUS")
        : QStringLiteral("/work/corpus/large");
    return folder + (page == 0 ? QStringLiteral("/bashref.html") : QStringLiteral("/all.html"));
}

double residentMegabytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    }
    return 0;
}

// Messages are answered at once: nobody is there to close them.
class SilentUi : public QtUi
{
public:
    Answer showMessage(const Message&) override { return Answer::Yes; }
};

// The program after start-up with large documents on.
class Program
{
public:
    Program()
    {
        qputenv("QHTML_HOME", m_home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", (m_home.path() + QStringLiteral("/config")).toUtf8());
        m_state.paths.ProgramFolder = m_home.path() + u'/';
        m_window = std::make_unique<frmMDI>(m_state, m_ui);
        m_window->resize(1000, 800);
        m_window->show();
        m_ui.setParentWindow(m_window.get());
        RunStartup(m_window->editor(), QString());
        m_state.largeDocuments.LargeDocuments = true;
        QApplication::processEvents();
    }

    Editor& editor() { return m_window->editor(); }
    EditPane& pane() { return *ActivePane(editor()); }
    ProgramState& state() { return m_state; }
    PaneWidget& paneWidget()
    {
        auto* notePad = qobject_cast<frmNotePad*>(m_window->mdiArea().activeSubWindow()->widget());
        return notePad->paneWidget();
    }
    void paint()
    {
        QApplication::processEvents();
        paneWidget().viewport()->repaint();
    }
    bool open(int page)
    {
        const bool opened = OpenFile(editor(), pagePath(page));
        paint();
        return opened;
    }
    void closeActive() { ProgramCommands().run(editor(), CommandKey::Close); }

private:
    QTemporaryDir m_home;
    ProgramState m_state;
    SilentUi m_ui;
    std::unique_ptr<frmMDI> m_window;
};

void reportMemory(benchmark::State& state, double before, int page)
{
    const double pageMegabytes = double(QFileInfo(pagePath(page)).size()) / (1024.0 * 1024.0);
    state.counters["page_MB"] = pageMegabytes;
    state.counters["grown_MB"] = residentMegabytes() - before;
    state.counters["grown_per_page"] = (residentMegabytes() - before) / pageMegabytes;
}

void OpenLargePage(benchmark::State& state)
{
    Program program;
    const int page = int(state.range(0));
    const double before = residentMegabytes();
    for (auto _ : state) {
        if (!program.open(page))
            state.SkipWithError("the page did not open");
        state.PauseTiming();
        program.closeActive();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    program.open(page);
    reportMemory(state, before, page);
}
BENCHMARK(OpenLargePage)->ArgName("page")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

// A letter typed in the middle of the page, until the pane is painted again.
void KeystrokeToRepaint(benchmark::State& state)
{
    Program program;
    const int page = int(state.range(0));
    const double before = residentMegabytes();
    program.open(page);
    program.pane().setSelStart(program.pane().length() / 2);
    program.paint();
    PaneWidget& widget = program.paneWidget();
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(&widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(&widget, &release);
        program.paint();
    }
    reportMemory(state, before, page);
}
BENCHMARK(KeystrokeToRepaint)->ArgName("page")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(30);

// Undo of a letter typed in the middle of the page, until the pane is painted again.
void UndoAKeystroke(benchmark::State& state)
{
    Program program;
    program.open(int(state.range(0)));
    PaneWidget& widget = program.paneWidget();
    for (auto _ : state) {
        state.PauseTiming();
        program.pane().setSelStart(program.pane().length() / 2);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(&widget, &press);
        program.paint();
        state.ResumeTiming();
        ProgramCommands().run(program.editor(), CommandKey::Undo);
        program.paint();
    }
}
BENCHMARK(UndoAKeystroke)->ArgName("page")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10);

void ColourView(benchmark::State& state)
{
    Program program;
    const int page = int(state.range(0));
    program.open(page);
    for (auto _ : state) {
        ColourHtml(program.editor());
        program.paint();
    }
}
BENCHMARK(ColourView)->ArgName("page")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

void FindNextOnALargePage(benchmark::State& state)
{
    Program program;
    program.open(int(state.range(0)));
    program.pane().setSelStart(0);
    SearchState& search = program.state().search;
    search.FindText = QStringLiteral("string");
    search.FindDirection = SearchDirection::Down;
    search.MatchCase = true;
    for (auto _ : state) {
        FindNext(program.editor());
        program.paint();
    }
}
BENCHMARK(FindNextOnALargePage)->ArgName("page")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(200);

void ReplaceAllOnALargePage(benchmark::State& state)
{
    Program program;
    const int page = int(state.range(0));
    program.open(page);
    const QString text = program.pane().text();
    const ReplaceRequest request{QStringLiteral("string"), QStringLiteral("strand"), SearchDirection::AllDocument,
                                 false};
    program.state().search.MatchCase = true;
    for (auto _ : state) {
        ReplaceAll(program.editor(), request);
        program.paint();
        state.PauseTiming();
        program.pane().setText(text);
        program.pane().setSelStart(0);
        program.state().search.FirstFind = true;
        program.paint();
        state.ResumeTiming();
    }
    state.counters["replaced"] = double(text.count(QStringLiteral("string")));
}
BENCHMARK(ReplaceAllOnALargePage)->ArgName("page")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char* argv[])
{
    return runOffscreenBenchmarks(argc, argv);
}
