// Recovery files and their session locks: any bytes are read without harm, and a record read is
// written to bytes that read back to the same record.
#include "fuzz/fuzzinput.h"

#include "core/base/recovery/recoveryfile.h"
#include "core/base/recovery/recoverysession.h"

using namespace qhtml;
using namespace qhtml::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = inputBytes(data, size);
    lockIdentity(bytes);
    const std::optional<RecoveryRecord> read = readRecoveryFile(bytes);
    if (!read)
        return 0;
    require(!hasLoneLineBreak(read->text), "a recovered text has CR LF line ends only");
    require(readRecoveryFile(recoveryFileBytes(*read)) == read, "a written record reads back the same");
    return 0;
}
