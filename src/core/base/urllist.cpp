#include "core/base/urllist.h"

#include "core/base/datafile.h"

#include <algorithm>

namespace qhtml {

namespace {

const QString UrlListFileName = QStringLiteral("Elinks.dat");
constexpr int LinesPerSlot = 2;
constexpr int UrlListLineCount = (UrlListLast + 1) * LinesPerSlot;

} // namespace

void LoadUrlList(SavedUrlList& list, const QString& programFolder)
{
    const QString path = programFolder + UrlListFileName;
    const QStringList lines = readDataLines(path).value_or(QStringList());
    const int read = std::min(int(lines.size()), UrlListLineCount);
    for (int i = 0; i < read; ++i) {
        SavedUrl& slot = list[i / LinesPerSlot];
        (i % LinesPerSlot == 0 ? slot.Url : slot.Description) = lines.at(i);
    }
    if (read < UrlListLineCount)
        writeDataLines(path, {});
}

bool writeUrlList(const SavedUrlList& list, const QString& programFolder)
{
    QStringList lines;
    for (const SavedUrl& slot : list)
        lines << slot.Url << slot.Description;
    return writeDataLines(programFolder + UrlListFileName, lines);
}

int firstFreeUrlSlot(const SavedUrlList& list)
{
    const auto free = std::find_if(list.begin(), list.end(), [](const SavedUrl& slot) { return slot.Url.isEmpty(); });
    return free == list.end() ? 0 : int(free - list.begin());
}

} // namespace qhtml
