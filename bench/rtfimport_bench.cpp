// Rich Text import: the converter on 65000 bytes to 1 MB (goal: 1 MB in at most 100 ms, and time
// linear in the size).
#include "core/transforms/rtfconverter.h"
#include "richtextsample.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

using namespace qhtml;

namespace {

// Each call starts with no free memory kept by the allocator, as a single import does. Otherwise
// the small sizes would reuse the same warm blocks every time while the large ones, over the
// allocator's trim threshold, get fresh pages from the system on every call: the figures would
// compare the allocator's policy, not the converter.
void ConvertRichText(benchmark::State& state)
{
    const QByteArray rtf = richTextSample(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        malloc_trim(0);
        state.ResumeTiming();
        benchmark::DoNotOptimize(RichTextToHtml(rtf));
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(ConvertRichText)
    ->Arg(65000)
    ->Arg(130000)
    ->Arg(260000)
    ->Arg(520000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace

BENCHMARK_MAIN();
