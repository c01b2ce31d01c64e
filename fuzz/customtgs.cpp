// The custom tags Custom.tgs: any bytes are read without harm, and the tags read are written to
// bytes that read back whole to the same tags.
#include "fuzz/fuzzinput.h"

#include "core/tags/customtagsfile.h"

using namespace qhtml;
using namespace qhtml::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const CustomTagsRead read = readCustomTags(inputBytes(data, size));
    require(read.tags.size() <= CustomTagCapacity, "at most the capacity of custom tags");
    const CustomTagsRead again = readCustomTags(customTagBytes(read.tags));
    require(again.whole && again.tags == read.tags, "written custom tags read back the same");
    return 0;
}
