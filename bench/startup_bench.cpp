// Start-up: from starting the program with a 28 KB page until its window is first painted
// (offscreen), against a bare Qt program of the same shape and size showing the same page. The runs
// of the two programs take turns, so a busy machine slows both alike; the figure to read is the
// ratio of their medians.
#include "editoragainstbare.h"

#include <QCoreApplication>
#include <QProcess>

#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>

namespace {

// Seconds from start until the program said its window was first painted (its going after that is
// no part of its start); nothing when it failed.
std::optional<double> timeStart(const QString& program, const QStringList& arguments, const QString& home)
{
    QProcess process;
    process.setProcessEnvironment(environmentFor(home, Shown::Offscreen));
    const auto started = std::chrono::steady_clock::now();
    process.start(program, arguments);
    const bool shown = waitForShown(process, 30000).has_value();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (!shown || !process.waitForFinished(30000) || process.exitCode() != 0)
        return std::nullopt;
    return seconds;
}

void EditorAgainstBareProgram(benchmark::State& state, Home kind, BarePage barePage)
{
    editorAgainstBareProgram(state, kind, barePage, Shown::Offscreen, timeStart);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    registerStartups(EditorAgainstBareProgram, 31, 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
