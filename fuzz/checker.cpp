// The HTML checker on any page text, with the targets ticked as the input's length picks them.
#include "fuzz/fuzzinput.h"

#include "core/analysis/htmlchecker.h"

using namespace qhtml;
using namespace qhtml::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TickedTargets ticked{};
    for (int t = 0; t < CheckTargetCount; ++t)
        ticked[t] = (size >> t) & 1;
    require(!checkHtml(inputText(data, size), ticked).isEmpty(), "the report has its counts");
    return 0;
}
