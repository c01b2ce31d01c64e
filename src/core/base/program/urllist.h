#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace qhtml {

struct ProgramState;

// The last slot of the saved URL list; slots run from 0.
constexpr int UrlListLast = 50;

// One remembered link target; a slot whose Url is empty is free.
struct SavedUrl
{
    QString Url;
    QString Description;

    bool operator==(const SavedUrl&) const = default;
};

using SavedUrlList = std::array<SavedUrl, UrlListLast + 1>;

// Reads Elinks.dat of the program folder into the saved URL list: each slot's URL, then its
// description, one line each. The slots read before the end of a short file keep what was read,
// the others what they held. Reading never writes: a missing or short file stays as it is until
// the list is written whole, so no entry it holds is lost on the way.
void LoadUrlList(ProgramState& state);

// Writes every slot of the saved URL list to Elinks.dat. False when the file could not be written.
bool writeUrlList(ProgramState& state);

// The URLs of the slots that hold one, in slot order: what the link dialogs offer.
QStringList listedUrls(const SavedUrlList& list);

// The first free slot, or 0 when every slot is taken.
int firstFreeUrlSlot(const SavedUrlList& list);

} // namespace qhtml
