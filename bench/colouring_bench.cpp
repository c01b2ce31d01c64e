// The colour view: computing the colour runs of a full page, and painting them into the pane.
#include "core/colouring/colourruns.h"
#include "ui/documents/panewidget.h"
#include "ui/documents/qteditpane.h"
#include "offscreenmain.h"
#include "samplepage.h"

#include <benchmark/benchmark.h>

using namespace qhtml;

namespace {

const ColourScheme Scheme{0xFF0000, 0x8000, 0xFF, 0, 0xC000C0};

// The page is built before the loop, so only the computing of the runs over its whole text is
// timed.
void ComputeRuns(benchmark::State& state)
{
    const QString page = samplePage(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(colourRuns(page, 0, int(page.size()), Scheme));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(ComputeRuns)->Arg(30000)->Arg(300000)->Unit(benchmark::kMillisecond);

// The runs are computed once, ahead of the loop, so their cost stays out. The widget is never
// shown and no events are processed here, so the figure covers the paintRuns call alone; from the
// second pass on, the pane has already been given the same runs.
void PaintRunsIntoPane(benchmark::State& state)
{
    PaneWidget widget;
    widget.resize(800, 600);
    QtEditPane pane(widget, QTextOption::NoWrap);
    const QString page = samplePage(30000);
    pane.setText(page);
    const std::vector<ColourRun> runs = colourRuns(page, 0, int(page.size()), Scheme);
    for (auto _ : state)
        pane.paintRuns(runs);
    state.counters["runs"] = double(runs.size());
}
BENCHMARK(PaintRunsIntoPane)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[])
{
    return runOffscreenBenchmarks(argc, argv);
}
