#pragma once

// The start-up benchmarks' one measure: the editor against bare_editor with the same 28 KB page,
// their runs taking turns, timed by the benchmark's own way of timing a start. Both programs are
// named by QHTML_BINARY and BARE_EDITOR_BINARY.
#include "benchprocess.h"
#include "samplepage.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>
#include <optional>

// A first start (a new home every run) or a later one (a home the editor started in before).
enum class Home { Fresh, Kept };
// Where the bare program shows the page: at its top, or at its end as the editor shows a page
// named on its command line (which lays the whole page out first).
enum class BarePage { Top, End };

// Seconds from starting the program until the moment measured; nothing when it failed.
using TimeStart = std::function<std::optional<double>(const QString& program, const QStringList& arguments,
                                                      const QString& home)>;

// The size of the editor's main window when it starts with page in home, shown as given.
inline std::optional<QSize> editorWindowSize(const QString& page, const QString& home, Shown shown)
{
    QProcess process;
    process.setProcessEnvironment(environmentFor(home, shown));
    process.start(QStringLiteral(QHTML_BINARY), {page});
    const std::optional<QSize> size = waitForShown(process, 30000);
    process.waitForFinished(30000);
    return size;
}

// Each iteration starts both programs, in alternating order; the editor's time is the iteration's.
// The bare program's window has the size the editor's has, so that both paint as much.
inline void editorAgainstBareProgram(benchmark::State& state, Home kind, BarePage barePage, Shown shown,
                                     const TimeStart& timeStart)
{
    QTemporaryDir folder;
    const QString page = folder.filePath(QStringLiteral("page.htm"));
    const QString kept = folder.filePath(QStringLiteral("home"));
    if (!writeFile(page, samplePage(StartupPageLength).toUtf8())
        || (kind == Home::Kept && !setUpHome(QStringLiteral(QHTML_BINARY), kept))) {
        state.SkipWithError("the page or the editor's home could not be set up");
        return;
    }
    const std::optional<QSize> size =
        editorWindowSize(page, kind == Home::Kept ? kept : folder.filePath(QStringLiteral("sized")), shown);
    if (!size) {
        state.SkipWithError("the editor did not start and show its window");
        return;
    }
    QStringList bareArguments{QStringLiteral("--size"), QStringLiteral("%1x%2").arg(size->width()).arg(size->height())};
    if (barePage == BarePage::End)
        bareArguments << QStringLiteral("--at-end");
    bareArguments << page;
    std::vector<double> editor;
    std::vector<double> bare;
    int run = 0;
    for (auto _ : state) {
        const QString home = kind == Home::Kept ? kept : folder.filePath(QStringLiteral("fresh%1").arg(run));
        const auto timeEditor = [&] { return timeStart(QStringLiteral(QHTML_BINARY), {page}, home); };
        const auto timeBare = [&] { return timeStart(QStringLiteral(BARE_EDITOR_BINARY), bareArguments, home); };
        std::optional<double> editorTime;
        std::optional<double> bareTime;
        if (run++ % 2) {
            editorTime = timeEditor();
            bareTime = timeBare();
        } else {
            bareTime = timeBare();
            editorTime = timeEditor();
        }
        if (!editorTime || !bareTime) {
            state.SkipWithError("a program did not start and quit");
            return;
        }
        editor.push_back(*editorTime);
        bare.push_back(*bareTime);
        state.SetIterationTime(*editorTime);
    }
    state.counters["editor_ms"] = median(editor) * 1000;
    state.counters["bare_ms"] = median(bare) * 1000;
    state.counters["ratio"] = median(editor) / median(bare);
}

// The three comparisons, each of rounds iterations run repetitions times (0: as often as
// --benchmark_repetitions says): a first start, a later one, and a later one against the bare
// program showing the page's end.
inline void registerStartups(void (*measure)(benchmark::State&, Home, BarePage), int rounds, int repetitions)
{
    const auto add = [&](const char* name, Home home, BarePage barePage) {
        benchmark::internal::Benchmark* run = benchmark::RegisterBenchmark(name, measure, home, barePage)
                                                  ->UseManualTime()
                                                  ->Iterations(rounds)
                                                  ->Unit(benchmark::kMillisecond);
        if (repetitions > 0)
            run->Repetitions(repetitions);
    };
    add("EditorAgainstBareProgram/FirstStart", Home::Fresh, BarePage::Top);
    add("EditorAgainstBareProgram/LaterStart", Home::Kept, BarePage::Top);
    add("EditorAgainstBareProgram/LaterStartBareAtEnd", Home::Kept, BarePage::End);
}
