// The tag reference tags.dat: any bytes are read without harm, and a reference read is written to
// bytes that read back to the same reference.
#include "fuzz/fuzzinput.h"

#include "core/tags/tagreference.h"

using namespace qhtml;
using namespace qhtml::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::optional<TagReference> read = parseTagReference(inputBytes(data, size));
    if (!read)
        return 0;
    require(parseTagReference(tagReferenceBytes(*read)) == read, "written tags read back the same");
    return 0;
}
