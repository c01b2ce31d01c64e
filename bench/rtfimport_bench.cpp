// Rich Text import: the converter on the largest file the command takes, and on 1 MB given to it
// directly (linear: at most 16 times as long).
#include "core/transforms/rtfconverter.h"
#include "richtextsample.h"

#include <benchmark/benchmark.h>

using namespace qhtml;

namespace {

void ConvertRichText(benchmark::State& state)
{
    const QByteArray rtf = richTextSample(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(RichTextToHtml(rtf));
    state.SetBytesProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(ConvertRichText)->Arg(65000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

} // namespace

BENCHMARK_MAIN();
