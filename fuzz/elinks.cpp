// Elinks.dat, the saved URL list: any bytes fill the slots without harm, and a list written reads
// back the same.
#include "fuzz/fuzzinput.h"

#include "core/base/files/datalines.h"
#include "core/base/program/urllistlines.h"

using namespace qhtml;
using namespace qhtml::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SavedUrlList list;
    readUrlLines(dataFileLines(inputBytes(data, size)), list);
    const int free = firstFreeUrlSlot(list);
    require(free >= 0 && free <= UrlListLast, "the first free slot is a slot");
    listedUrls(list);
    SavedUrlList again;
    readUrlLines(dataFileRoundTrip(urlListLines(list)), again);
    require(again == list, "a written URL list reads back the same");
    return 0;
}
