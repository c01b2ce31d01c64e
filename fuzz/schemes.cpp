// schemes.dat, the document wizard's colour schemes: any bytes give the schemes before the damage,
// and schemes written read back whole and the same.
#include "fuzz/fuzzinput.h"

#include "core/base/files/datalines.h"
#include "core/wizards/colourschemes.h"

using namespace qhtml;
using namespace qhtml::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const SchemesRead read = parseSchemeLines(dataFileLines(inputBytes(data, size)));
    require(read.schemes.size() <= MaxStoredSchemes, "at most the stored schemes' limit is read");
    const SchemesRead again = parseSchemeLines(dataFileRoundTrip(schemeLines(read.schemes)));
    require(again.whole, "written schemes read back whole");
    require(again.schemes == read.schemes, "written schemes read back the same");
    return 0;
}
