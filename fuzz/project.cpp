// Project files (.prj): any bytes give at most four values, and a project written reads back the
// same.
#include "fuzz/fuzzinput.h"

#include "core/managers/projectfile.h"

using namespace qhtml;
using namespace qhtml::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QStringList values = parseProjectFile(inputBytes(data, size));
    require(values.size() <= 4, "a project file gives at most four values");
    if (values.size() < 4)
        return 0;
    const Project project{values[0], values[1], values[2], values[3]};
    require(parseProjectFile(projectFileBytes(project)) == values, "a written project reads back the same");
    return 0;
}
