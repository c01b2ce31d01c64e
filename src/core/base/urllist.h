#pragma once

#include <QString>

#include <array>

namespace qhtml {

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

// Reads Elinks.dat of the program folder into the list: each slot's URL, then its description,
// one line each. A missing or short file is replaced by an empty one; the slots read before the
// end keep what was read, the others what they held.
void LoadUrlList(SavedUrlList& list, const QString& programFolder);

// Writes every slot to Elinks.dat. False when the file could not be written.
bool writeUrlList(const SavedUrlList& list, const QString& programFolder);

// The first free slot, or 0 when every slot is taken.
int firstFreeUrlSlot(const SavedUrlList& list);

} // namespace qhtml
