// The quick view's layout on any page text, on the dialog's panel, with labels measured as a
// fixed-pitch font would size them.
#include "fuzz/fuzzinput.h"

#include "core/analysis/quickviewlayout.h"

#include <QSize>

#include <algorithm>

using namespace qhtml;
using namespace qhtml::fuzz;

namespace {

// A label never grows past the largest widget Qt makes, in twips.
constexpr qint64 LargestLabel = qint64(16777215) * 15;

// Each character of the longest line a point size wide in twips (20 twips a point), each line
// twice the point size high, bold and italic a little wider.
QSize measureRun(const QString& text, int pointSize, bool bold, bool italic)
{
    qsizetype widest = 0;
    qsizetype lines = 0;
    for (const QStringView line : QStringView(text).split(u"\r\n")) {
        widest = std::max(widest, line.size());
        ++lines;
    }
    const qint64 points = std::max(1, pointSize);
    const qint64 charWidth = points * 20 + (bold ? 15 : 0) + (italic ? 15 : 0);
    return {int(std::min(LargestLabel, widest * charWidth)), int(std::min(LargestLabel, lines * points * 40))};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QSize panel(9000, 6000);
    const QString text = inputText(data, size);
    findPageColours(text);
    const QuickViewPage page = layOutQuickView(text, panel, measureRun);
    require(page.labels.size() <= size_t(LastQuickViewLabel) + 1, "at most the panel's labels");
    for (const PlacedRun& run : page.labels)
        require(run.label >= 0 && run.label <= LastQuickViewLabel, "every label is one of the panel's");
    return 0;
}
