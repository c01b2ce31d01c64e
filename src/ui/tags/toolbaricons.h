#pragma once

#include <QIcon>
#include <QString>

namespace qhtml {

// The keys of the file panes' two icons, drawn beside the toolbar's.
inline const QString LinkIconKey = QStringLiteral("link");
inline const QString PictureIconKey = QStringLiteral("picture");

// The icon of a toolbar button by its key (or of a file pane by the keys above), drawn by the
// program (the same on every desktop, and no icon theme or font to look up on the way to the
// window); none for a key without a drawing.
QIcon toolbarIcon(const QString& key);

} // namespace qhtml
