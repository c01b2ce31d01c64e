// Start-up: from starting the program with a 28 KB page until its window is first painted
// (offscreen), against a bare Qt program of the same shape showing the same page. The runs of the
// two programs take turns, so a busy machine slows both alike; the figure to read is the ratio of
// their medians.
#include "samplepage.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

namespace {

constexpr int PageLength = 28000;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

QProcessEnvironment environmentFor(const QString& home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QHTML_HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    environment.insert(QStringLiteral("QHTML_QUIT_WHEN_SHOWN"), QStringLiteral("1"));
    return environment;
}

// A home as a later start finds it: the editor ran in it once, to the end of its start-up.
bool setUpHome(const QString& home)
{
    QProcessEnvironment environment = environmentFor(home);
    environment.remove(QStringLiteral("QHTML_QUIT_WHEN_SHOWN"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(QHTML_BINARY), {});
    const QString settings = home + QStringLiteral("/QHTML.ini");
    for (int wait = 0; wait < 100 && !QFile::exists(settings); ++wait)
        QThread::msleep(100);
    QThread::msleep(500); // the rest of the files it writes once shown
    process.kill();
    process.waitForFinished();
    return QFile::exists(settings);
}

// Seconds from start until the program quit after its first paint; nothing when it failed.
std::optional<double> timeStart(const QString& program, const QStringList& arguments, const QString& home)
{
    QProcess process;
    process.setProcessEnvironment(environmentFor(home));
    const auto started = std::chrono::steady_clock::now();
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return std::nullopt;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

enum class Home { Fresh, Kept };
// Where the bare program shows the page: at its top, or at its end as the editor shows a page
// named on its command line (which lays the whole page out first).
enum class BarePage { Top, End };

// Each iteration starts both programs, in alternating order; the editor's time is the iteration's.
void EditorAgainstBareProgram(benchmark::State& state, Home kind, BarePage barePage)
{
    QTemporaryDir folder;
    const QString page = folder.filePath(QStringLiteral("page.htm"));
    QFile file(page);
    if (!file.open(QIODevice::WriteOnly) || file.write(samplePage(PageLength).toUtf8()) < 0) {
        state.SkipWithError("the page could not be written");
        return;
    }
    file.close();
    const QString kept = folder.filePath(QStringLiteral("home"));
    if (kind == Home::Kept && !setUpHome(kept)) {
        state.SkipWithError("the editor did not set its home up");
        return;
    }
    const QStringList bareArguments =
        barePage == BarePage::End ? QStringList{QStringLiteral("--at-end"), page} : QStringList{page};
    std::vector<double> editor;
    std::vector<double> bare;
    int run = 0;
    for (auto _ : state) {
        const QString home = kind == Home::Kept ? kept : folder.filePath(QStringLiteral("fresh%1").arg(run));
        std::optional<double> editorTime;
        std::optional<double> bareTime;
        if (run++ % 2) {
            editorTime = timeStart(QStringLiteral(QHTML_BINARY), {page}, home);
            bareTime = timeStart(QStringLiteral(BARE_EDITOR_BINARY), bareArguments, home);
        } else {
            bareTime = timeStart(QStringLiteral(BARE_EDITOR_BINARY), bareArguments, home);
            editorTime = timeStart(QStringLiteral(QHTML_BINARY), {page}, home);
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

} // namespace

BENCHMARK_CAPTURE(EditorAgainstBareProgram, FirstStart, Home::Fresh, BarePage::Top)
    ->UseManualTime()->Iterations(31)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EditorAgainstBareProgram, LaterStart, Home::Kept, BarePage::Top)
    ->UseManualTime()->Iterations(31)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EditorAgainstBareProgram, LaterStartBareAtEnd, Home::Kept, BarePage::End)
    ->UseManualTime()->Iterations(31)->Unit(benchmark::kMillisecond);

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
