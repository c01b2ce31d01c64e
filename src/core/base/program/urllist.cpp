/*
 * Loads and stores the saved URL list through the program's data files and answers questions about
 * its slots. A slot counts as free by its empty Url alone, whatever its description holds.
 */
#include "core/base/program/urllist.h"

#include "core/base/program/programstate.h"
#include "core/base/program/urllistlines.h"

#include <QFileInfo>

#include <algorithm>

namespace qhtml {

namespace {

const QString UrlListFileName = QStringLiteral("Elinks.dat");

} // namespace

void LoadUrlList(ProgramState& state)
{
    // A failed read counts as no lines, so every slot keeps what it held.
    readUrlLines(state.dataFiles.read(state.paths.ProgramFolder + UrlListFileName).value_or(QStringList()),
                 state.urls.saved);
}

bool writeUrlList(ProgramState& state)
{
    // A slot is its URL and its description; another editor may have filled others since.
    return state.dataFiles.writeOwnChanges(state.paths.ProgramFolder + UrlListFileName, urlListLines(state.urls.saved),
                                           UrlLinesPerSlot);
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
    // Slot 0 means either that it is free or that the list is full, so the result alone cannot
    // tell the two apart.
    return free == list.end() ? 0 : int(free - list.begin());
}

} // namespace qhtml
