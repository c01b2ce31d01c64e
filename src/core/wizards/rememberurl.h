#pragma once

#include <QString>

namespace qhtml {

struct Editor;

inline const QString PicturesFolderQuestion = QStringLiteral("Set this folder as the pictures folder ? ");
inline const QString PicturesFolderTitle = QStringLiteral("Pictures Folder ?");

// After a picture was chosen with a Browse button: offers its folder as the pictures folder.
void OfferPicturesFolder(Editor& editor, const QString& picturePath);

// Adds a link target the person typed or chose to the saved URL list, unless it is a place inside
// a page ("#..."), empty, or listed already (letter case counts). Remembered URLs fill the slots
// from the next free one; from slot 20, and past the last slot, they start again at slot 0,
// replacing the oldest. The list is saved at once.
void RememberUrl(Editor& editor, const QString& url);

} // namespace qhtml
