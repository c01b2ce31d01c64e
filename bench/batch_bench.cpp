// The batch commands: the CPU time (user and system) of one `qhtml --large --check` and one
// `qhtml --large --format --stdout` per page, against a bare Qt Core program that only reads the page into
// a text (bare_batch) and against Debian's tidy doing the like (`tidy -q -e`, `tidy -q -i`). The
// programs take turns in every round, so a busy machine slows them alike; read the ratios of the
// medians, `vs_bare` and `vs_tidy`. The pages: a tiny one, the 28 KB sample page, and every file
// of the folder QHTML_BENCH_PAGES (bench/batch-corpus fills one with real pages).
#include "benchprocess.h"
#include "samplepage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <array>
#include <optional>
#include <vector>

extern char** environ;

namespace {

constexpr int Rounds = 101;
// qhtml's exit code when it could not work on a page.
constexpr int ExitRefused = 2;

// What one run of a command took and how it ended.
struct Run
{
    double cpuMilliseconds;
    int exitCode;
};

// The CPU time that one run of the command took, its output thrown away; nothing when it could
// not be started or was killed.
std::optional<Run> run(const QStringList& command)
{
    std::vector<QByteArray> words;
    for (const QString& word : command)
        words.push_back(QFile::encodeName(word));
    std::vector<char*> argv;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int failed = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed)
        return std::nullopt;
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status))
        return std::nullopt;
    const auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return Run{ms(usage.ru_utime) + ms(usage.ru_stime), WEXITSTATUS(status)};
}

enum class Command { Check, Format };

// The three programs on one page, each Rounds times, taking turns in a rotating order.
void AgainstBareAndTidy(benchmark::State& state, QString page, Command command)
{
    const QString tidy = QStandardPaths::findExecutable(QStringLiteral("tidy"));
    if (tidy.isEmpty()) {
        state.SkipWithError("tidy is not installed (apt-get install tidy)");
        return;
    }
    const bool check = command == Command::Check;
    // --large, so that a page of more than the editor's 30000 characters is worked on too, not refused.
    const std::array<QStringList, 3> commands{
        check ? QStringList{QStringLiteral(QHTML_BINARY), QStringLiteral("--large"), QStringLiteral("--check"), page}
              : QStringList{QStringLiteral(QHTML_BINARY), QStringLiteral("--large"), QStringLiteral("--format"),
                            QStringLiteral("--stdout"), page},
        QStringList{QStringLiteral(BARE_BATCH_BINARY), page},
        QStringList{tidy, QStringLiteral("-q"), check ? QStringLiteral("-e") : QStringLiteral("-i"), page}};
    std::array<std::vector<double>, 3> times;
    int round = 0;
    for (auto _ : state) {
        for (int turn = 0; turn < 3; ++turn) {
            const int program = (round + turn) % 3;
            const std::optional<Run> ran = run(commands[program]);
            if (!ran) {
                state.SkipWithError("a program did not run to its end");
                return;
            }
            if (program == 0 && ran->exitCode == ExitRefused) {
                state.SkipWithError("qhtml refused the page");
                return;
            }
            times[program].push_back(ran->cpuMilliseconds);
        }
        state.SetIterationTime(times[0].back() / 1000);
        ++round;
    }
    const double qhtml = median(times[0]);
    state.counters["page_kb"] = QFileInfo(page).size() / 1024.0;
    state.counters["qhtml_ms"] = qhtml;
    state.counters["bare_ms"] = median(times[1]);
    state.counters["tidy_ms"] = median(times[2]);
    state.counters["vs_bare"] = qhtml / median(times[1]);
    state.counters["vs_tidy"] = qhtml / median(times[2]);
}

void registerPage(const QString& name, const QString& page)
{
    for (const auto& [label, command] : {std::pair{"Check", Command::Check}, std::pair{"Format", Command::Format}}) {
        const std::string title = std::string(label) + '/' + name.toStdString();
        benchmark::RegisterBenchmark(title.c_str(), AgainstBareAndTidy, page, command)
            ->UseManualTime()
            ->Iterations(Rounds)
            ->Unit(benchmark::kMillisecond);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QTemporaryDir folder;
    const QString tiny = folder.filePath(QStringLiteral("tiny.htm"));
    const QString sample = folder.filePath(QStringLiteral("sample28k.htm"));
    if (!writeFile(tiny, "<HTML><HEAD><TITLE>Hi</TITLE></HEAD><BODY><P>Hello.</P></BODY></HTML>\r\n")
        || !writeFile(sample, samplePage(StartupPageLength).toUtf8()))
        return 1;
    registerPage(QStringLiteral("tiny"), tiny);
    registerPage(QStringLiteral("sample28k"), sample);
    const QDir pages(qEnvironmentVariable("QHTML_BENCH_PAGES"));
    if (!qEnvironmentVariableIsEmpty("QHTML_BENCH_PAGES"))
        for (const QFileInfo& page : pages.entryInfoList(QDir::Files, QDir::Name))
            registerPage(page.fileName(), page.absoluteFilePath());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
