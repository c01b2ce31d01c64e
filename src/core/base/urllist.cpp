/*
 * Keeps the saved URL list in a text file of the program folder, two lines to a slot, the URL
 * first and the description second. Loading and saving walk the slots in the same order, so a
 * line's position alone says which slot and field it belongs to. The two helpers at the end work
 * on a list handed to them and take an empty Url as a free slot.
 */
#include "core/base/urllist.h"

#include "core/base/programstate.h"

#include <QFileInfo>

#include <algorithm>

namespace qhtml {

namespace {

const QString UrlListFileName = QStringLiteral("Elinks.dat");
constexpr int LinesPerSlot = 2;
constexpr int UrlListLineCount = (UrlListLast + 1) * LinesPerSlot;

} // namespace

void LoadUrlList(ProgramState& state)
{
    SavedUrlList& list = state.urls.saved;
    // A read that yields nothing counts as no lines, and the loop below then leaves the list as it
    // was.
    const QStringList lines =
        state.dataFiles.read(state.paths.ProgramFolder + UrlListFileName).value_or(QStringList());
    // 51 slots make 102 lines; lines beyond those are ignored.
    const int read = std::min(int(lines.size()), UrlListLineCount);
    for (int i = 0; i < read; ++i) {
        SavedUrl& slot = list[i / LinesPerSlot];
        (i % LinesPerSlot == 0 ? slot.Url : slot.Description) = lines.at(i);
    }
}

bool writeUrlList(ProgramState& state)
{
    QStringList lines;
    for (const SavedUrl& slot : state.urls.saved)
        lines << slot.Url << slot.Description;
    return state.dataFiles.write(state.paths.ProgramFolder + UrlListFileName, lines);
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
