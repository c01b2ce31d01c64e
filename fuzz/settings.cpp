// The settings file QHTML.ini: any bytes are read without harm, and settings read whole are
// written to a file that reads back whole to the same settings.
#include "fuzz/fuzzinput.h"

#include "core/base/files/datalines.h"
#include "core/base/program/settingsfile.h"
#include "core/base/state/appsettings.h"

using namespace qhtml;
using namespace qhtml::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    AppSettings read;
    if (!readSettingsLines(dataFileLines(inputBytes(data, size)), read))
        return 0;
    AppSettings again;
    require(readSettingsLines(dataFileRoundTrip(settingsLines(read)), again), "written settings read back whole");
    require(again == read, "written settings read back the same");
    return 0;
}
