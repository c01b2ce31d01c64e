// The page statistics and their printout on any page text.
#include "fuzz/fuzzinput.h"

#include "core/analysis/pagestatistics.h"

using namespace qhtml;
using namespace qhtml::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Both fixed values stay the same from run to run, so an input gives the same printout each
    // time.
    static const QString caption = QStringLiteral("/home/ann/pages/page.htm");
    static const QDateTime printed(QDate(2026, 12, 14), QTime(23, 59));
    const PageStatistics statistics = pageStatistics(inputText(data, size), caption);
    // Five head lines and the 24 rows of CountLines make 29, each closed by one CR LF.
    require(statistics.report.count(QStringLiteral("\r\n")) == 29, "the report has its 29 lines");
    pageStatsPrintout(statistics, caption, printed);
    return 0;
}
