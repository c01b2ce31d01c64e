// The whole-document transforms: the rewrite itself on a full page and on ten times that, and the
// command from the menu until the pane is painted again (offscreen).
#include "core/app/appcommands.h"
#include "core/app/startup.h"
#include "core/base/commands/activepane.h"
#include "core/base/commands/commandkeys.h"
#include "core/base/commands/commandtable.h"
#include "core/base/ports/editpane.h"
#include "core/base/program/programstate.h"
#include "core/base/text/tagcase.h"
#include "core/transforms/documenttransforms.h"
#include "core/transforms/swearfilter.h"
#include "offscreenmain.h"
#include "samplepage.h"
#include "ui/app/frmmdi.h"
#include "ui/base/ports/qtui.h"
#include "ui/documents/frmnotepad.h"
#include "ui/documents/panewidget.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>

using namespace qhtml;

namespace {

constexpr int FullPage = 30000;

// A page of the sample's kind, exactly length characters long, its tags in lower case, with words
// the filter replaces.
QString pageWithSwearing(int length)
{
    const QString page = samplePage(2 * length).left(length);
    return foldTagCase(page, false).replace(QStringLiteral("steep"), QStringLiteral("crap "));
}

void runRewrite(benchmark::State& state, const std::function<QString(const QString&)>& rewrite)
{
    const QString page = pageWithSwearing(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(rewrite(page));
    state.SetComplexityN(state.range(0));
}

void CoreCompact(benchmark::State& state)
{
    runRewrite(state, withoutLineBreaks);
}
void CoreFormat(benchmark::State& state)
{
    runRewrite(state, formattedHtml);
}
void CoreUppercase(benchmark::State& state)
{
    runRewrite(state, [](const QString& text) { return foldTagCase(text, true); });
}
void CoreLowercase(benchmark::State& state)
{
    runRewrite(state, [](const QString& text) { return foldTagCase(text, false); });
}
void CoreSwearFilter(benchmark::State& state)
{
    runRewrite(state, [](const QString& text) { return withoutSwearWords(text, QStringLiteral("xxx")); });
}
BENCHMARK(CoreCompact)->Arg(FullPage)->Arg(10 * FullPage)->Unit(benchmark::kMillisecond);
BENCHMARK(CoreFormat)->Arg(FullPage)->Arg(10 * FullPage)->Unit(benchmark::kMillisecond);
BENCHMARK(CoreUppercase)->Arg(FullPage)->Arg(10 * FullPage)->Unit(benchmark::kMillisecond);
BENCHMARK(CoreLowercase)->Arg(FullPage)->Arg(10 * FullPage)->Unit(benchmark::kMillisecond);
BENCHMARK(CoreSwearFilter)->Arg(FullPage)->Arg(10 * FullPage)->Unit(benchmark::kMillisecond);

// The program's Qt dialogs, answered at once: OK to every message, "xxx" to every input box.
class AnsweringUi : public QtUi
{
public:
    Answer showMessage(const Message& message) override
    {
        return message.buttons == MessageButtons::YesNo ? Answer::No : Answer::Ok;
    }
    QString inputBox(const QString&, const QString&, const QString&) override { return QStringLiteral("xxx"); }
};

// The largest page Format All HTML can lay out within the text space.
QString largestFormattablePage()
{
    int length = FullPage;
    while (formattedHtml(pageWithSwearing(length)).size() > FullPage)
        length -= 100;
    return pageWithSwearing(length);
}

// The program's main window with one document window holding a page.
struct RunningProgram
{
    explicit RunningProgram(bool autoColour)
    {
        qputenv("QHTML_HOME", home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());
        state.paths.ProgramFolder = home.path() + u'/';
        ui.setParentWindow(&window);
        RunStartup(window.editor(), QString());
        state.settings.AutoColourHtml = autoColour;
        window.resize(1024, 768);
        window.show();
        QApplication::processEvents();
    }

    PaneWidget& paneWidget() const
    {
        return qobject_cast<frmNotePad*>(window.mdiArea().activeSubWindow()->widget())->paneWidget();
    }

    QTemporaryDir home;
    ProgramState state;
    AnsweringUi ui;
    frmMDI window{state, ui};
};

// From the menu command until the pane has painted its new text; the page is put back between runs.
void CommandToPaintedPane(benchmark::State& state, const QString& key)
{
    RunningProgram program(state.range(0) != 0);
    Editor& editor = program.window.editor();
    const QString page = key == CommandKey::FormatAllHtml ? largestFormattablePage() : pageWithSwearing(FullPage);
    EditPane& pane = *ActivePane(editor);
    PaneWidget& widget = program.paneWidget();
    for (auto _ : state) {
        state.PauseTiming();
        pane.setText(key == CommandKey::LowercaseAllHtml ? foldTagCase(page, true) : page);
        pane.setSelStart(0);
        QApplication::processEvents();
        state.ResumeTiming();
        ProgramCommands().run(editor, key);
        widget.viewport()->repaint();
    }
    state.counters["characters"] = double(page.size());
}
BENCHMARK_CAPTURE(CommandToPaintedPane, CompactDocument, CommandKey::CompactDocument)->ArgName("autocolour")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CommandToPaintedPane, FormatAllHtml, CommandKey::FormatAllHtml)->ArgName("autocolour")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CommandToPaintedPane, UppercaseAllHtml, CommandKey::UppercaseAllHtml)->ArgName("autocolour")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CommandToPaintedPane, LowercaseAllHtml, CommandKey::LowercaseAllHtml)->ArgName("autocolour")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CommandToPaintedPane, RemoveSwearWords, CommandKey::RemoveSwearWords)->ArgName("autocolour")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[])
{
    return runOffscreenBenchmarks(argc, argv);
}
