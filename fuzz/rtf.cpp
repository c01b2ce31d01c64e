// The Rich Text converter: any bytes give HTML, with every line ended by CR LF as a pane holds it.
#include "fuzz/fuzzinput.h"

#include "core/transforms/rtfconverter.h"

using namespace qhtml;
using namespace qhtml::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    require(!hasLoneLineBreak(RichTextToHtml(inputBytes(data, size))), "the HTML's line ends are CR LF");
    return 0;
}
