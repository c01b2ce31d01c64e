// Find and replace on a full page in the main window (offscreen): Replace All of 1000 occurrences
// from the command to the painted pane, and one Find Next.
#include "core/app/startup.h"
#include "core/base/commands/activepane.h"
#include "core/base/ports/editpane.h"
#include "core/base/program/programstate.h"
#include "core/documents/searchdialogs.h"
#include "ui/app/frmmdi.h"
#include "ui/base/ports/qtui.h"
#include "ui/documents/frmnotepad.h"
#include "ui/documents/panewidget.h"
#include "offscreenmain.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace qhtml;

namespace {

// A full pane: 1000 lines of 30 characters, each holding "walk" once.
QString walksPage()
{
    return QStringLiteral("<LI>a walk to the tarns</LI>\r\n").repeated(1000);
}

// Messages are answered at once: nobody is there to close them.
class SilentUi : public QtUi
{
public:
    Answer showMessage(const Message&) override { return Answer::Ok; }
};

// The program after start-up, with the page in its window.
class Program
{
public:
    explicit Program(bool autoColour = false)
    {
        qputenv("QHTML_HOME", m_home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", (m_home.path() + QStringLiteral("/config")).toUtf8());
        m_state.paths.ProgramFolder = m_home.path() + u'/';
        m_window = std::make_unique<frmMDI>(m_state, m_ui);
        m_ui.setParentWindow(m_window.get());
        RunStartup(m_window->editor(), QString());
        m_state.settings.AutoColourHtml = autoColour;
        QApplication::processEvents();
    }

    Editor& editor() { return m_window->editor(); }
    EditPane& pane() { return *ActivePane(editor()); }
    SearchState& search() { return m_state.search; }
    void paint()
    {
        auto* notePad = qobject_cast<frmNotePad*>(m_window->mdiArea().activeSubWindow()->widget());
        notePad->paneWidget().viewport()->repaint();
    }
    // The page in the pane, the caret at the top and a dialog just opened.
    void startAfresh(const QString& page)
    {
        pane().setText(page);
        pane().setSelStart(0);
        search().FirstFind = true;
        QApplication::processEvents();
    }

private:
    QTemporaryDir m_home;
    ProgramState m_state;
    SilentUi m_ui;
    std::unique_ptr<frmMDI> m_window;
};

// With AutoColourHtml the pane is coloured again after the replacement; with a regular expression
// and back-references "a walk to" becomes "to walk a".
void ReplaceAllOnAFullPage(benchmark::State& state)
{
    Program program(state.range(0) != 0);
    const bool regularExpression = state.range(1) != 0;
    program.search().RegularExpression = regularExpression;
    const QString page = walksPage();
    const ReplaceRequest request = regularExpression
        ? ReplaceRequest{QStringLiteral("(\\w+) walk (\\w+)"), QStringLiteral("\\2 walk \\1"),
                         SearchDirection::AllDocument, false}
        : ReplaceRequest{QStringLiteral("walk"), QStringLiteral("hike"), SearchDirection::AllDocument, false};
    for (auto _ : state) {
        state.PauseTiming();
        program.startAfresh(page);
        state.ResumeTiming();
        ReplaceAll(program.editor(), request);
        program.paint();
    }
    state.counters["replaced"] = double(program.pane().text().count(regularExpression ? QStringLiteral("to walk a")
                                                                                       : QStringLiteral("hike")));
}
BENCHMARK(ReplaceAllOnAFullPage)
    ->ArgNames({"autocolour", "regex"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Unit(benchmark::kMillisecond);

void FindNextOnAFullPage(benchmark::State& state)
{
    Program program;
    program.startAfresh(walksPage());
    program.search().FindText = QStringLiteral("walk");
    program.search().FindDirection = SearchDirection::Down;
    const bool painted = state.range(0) != 0;
    int previous = -1;
    for (auto _ : state) {
        FindNext(program.editor());
        if (painted)
            program.paint();
        // Past the last occurrence the search goes back to the top.
        const int found = program.pane().selStart();
        if (found <= previous) {
            state.PauseTiming();
            program.startAfresh(walksPage());
            state.ResumeTiming();
        }
        previous = found;
    }
}
BENCHMARK(FindNextOnAFullPage)->ArgName("painted")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char* argv[])
{
    return runOffscreenBenchmarks(argc, argv);
}
