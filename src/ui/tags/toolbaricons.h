#pragma once

#include <QIcon>
#include <QString>

namespace qhtml {

// The icon of a toolbar button by its key, drawn by the program (the same on every desktop, and no
// icon theme or font to look up on the way to the window); none for a key without a drawing.
QIcon toolbarIcon(const QString& key);

} // namespace qhtml
