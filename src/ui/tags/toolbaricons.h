#pragma once

#include <QIcon>
#include <QString>

namespace qhtml {

// The icon of a toolbar button by its key: the desktop theme's icon where the theme has one for the
// command, else one drawn here, so that the buttons look alike on every desktop.
QIcon toolbarIcon(const QString& key);

} // namespace qhtml
