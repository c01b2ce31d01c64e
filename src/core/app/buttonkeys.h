#pragma once

#include <QString>

namespace qhtml {

// Keys of the toolbar buttons whose state the program's rules set.
namespace ButtonKey {
inline const QString Save = QStringLiteral("save");
inline const QString SaveAll = QStringLiteral("saveall");
inline const QString Undo = QStringLiteral("jkundofd");
} // namespace ButtonKey

// The texts of the change state (status bar panel 1).
namespace ChangeState {
inline const QString Changed = QStringLiteral("Changed");
inline const QString UnChanged = QStringLiteral("UnChanged");
inline const QString Unchanged = QStringLiteral("Unchanged"); // as start-up writes it
} // namespace ChangeState

} // namespace qhtml
