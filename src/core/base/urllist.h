#pragma once

#include <QString>
#include <QStringList>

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
// one line each. The slots read before the end of a short file keep what was read, the others
// what they held, and the file is written whole again from the list. A missing file is made
// empty; one that cannot be read is left as it is and the list keeps what it held.
void LoadUrlList(SavedUrlList& list, const QString& programFolder);

// Writes every slot to Elinks.dat. False when the file could not be written.
bool writeUrlList(const SavedUrlList& list, const QString& programFolder);

// The URLs of the slots that hold one, in slot order: what the link dialogs offer.
QStringList listedUrls(const SavedUrlList& list);

// The first free slot, or 0 when every slot is taken.
int firstFreeUrlSlot(const SavedUrlList& list);

} // namespace qhtml
