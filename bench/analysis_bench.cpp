// The HTML checker and the page statistics: the report and the scan of a full page, and showing
// their results in the dialogs' lists (offscreen).
#include "core/analysis/htmlchecker.h"
#include "core/analysis/pagestatistics.h"
#include "ui/analysis/stretchlistmodel.h"
#include "offscreenmain.h"
#include "samplepage.h"

#include <QApplication>
#include <QListView>
#include <QListWidget>

#include <benchmark/benchmark.h>

using namespace qhtml;

namespace {

const QString Caption = QStringLiteral("/home/ann/web/walks.htm");

void CheckPage(benchmark::State& state)
{
    const QString page = samplePage(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(checkHtml(page, AllTargetsTicked));
    state.counters["lines"] = double(checkHtml(page, AllTargetsTicked).size());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(CheckPage)->Arg(30000)->Arg(300000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void ScanPage(benchmark::State& state)
{
    const QString page = samplePage(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(pageStatistics(page, Caption));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(ScanPage)->Arg(30000)->Arg(300000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// A page of brackets: every ">" lists everything from the one "<".
void ScanBrackets(benchmark::State& state)
{
    const QString page = u'<' + QString(int(state.range(0)) - 1, u'>');
    for (auto _ : state)
        benchmark::DoNotOptimize(pageStatistics(page, Caption));
}
BENCHMARK(ScanBrackets)->Arg(30000)->Unit(benchmark::kMillisecond);

// The checker's report of a full page into its list, as "&Check" shows it.
void ShowCheckReport(benchmark::State& state)
{
    QListWidget list;
    list.setUniformItemSizes(true);
    list.resize(500, 300);
    list.show();
    const QStringList report = checkHtml(samplePage(30000), AllTargetsTicked);
    for (auto _ : state) {
        list.clear();
        list.addItems(report);
        QApplication::processEvents();
    }
}
BENCHMARK(ShowCheckReport)->Unit(benchmark::kMillisecond);

// A full page's tags into the statistics' tag list, as "&Scan Document" shows them.
void ShowTagList(benchmark::State& state)
{
    StretchListModel model;
    QListView view;
    view.setUniformItemSizes(true);
    view.setModel(&model);
    view.resize(500, 300);
    view.show();
    const PageStatistics statistics = pageStatistics(samplePage(30000), Caption);
    for (auto _ : state) {
        model.setEntries(statistics.tags);
        QApplication::processEvents();
    }
    state.counters["tags"] = double(statistics.tags.size());
}
BENCHMARK(ShowTagList)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[])
{
    return runOffscreenBenchmarks(argc, argv);
}
