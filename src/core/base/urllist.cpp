#include "core/base/urllist.h"

#include "core/base/datafile.h"

#include <QFileInfo>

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
    const std::optional<QStringList> lines = readDataLines(path);
    if (!lines) {
        // Only a missing file is made; one that is there but cannot be read is not replaced.
        if (!QFileInfo::exists(path))
            writeDataLines(path, {});
        return;
    }
    const int read = std::min(int(lines->size()), UrlListLineCount);
    for (int i = 0; i < read; ++i) {
        SavedUrl& slot = list[i / LinesPerSlot];
        (i % LinesPerSlot == 0 ? slot.Url : slot.Description) = lines->at(i);
    }
    // A short file is written whole again at once, so what it held survives until the next save.
    if (read < UrlListLineCount)
        writeUrlList(list, programFolder);
}

bool writeUrlList(const SavedUrlList& list, const QString& programFolder)
{
    QStringList lines;
    for (const SavedUrl& slot : list)
        lines << slot.Url << slot.Description;
    return writeDataLines(programFolder + UrlListFileName, lines);
}

QStringList listedUrls(const SavedUrlList& list)
{
    QStringList urls;
    for (const SavedUrl& slot : list) {
        if (!slot.Url.isEmpty())
            urls << slot.Url;
    }
    return urls;
}

int firstFreeUrlSlot(const SavedUrlList& list)
{
    const auto free = std::find_if(list.begin(), list.end(), [](const SavedUrl& slot) { return slot.Url.isEmpty(); });
    return free == list.end() ? 0 : int(free - list.begin());
}

} // namespace qhtml
