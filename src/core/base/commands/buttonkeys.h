#pragma once

#include <QString>

namespace qhtml {

// Keys of the toolbar buttons: the dispatcher runs a button's command by its key, and the program's
// rules enable and disable buttons by it. On screen each is the objectName of the button's QAction.
namespace ButtonKey {
inline const QString Project = QStringLiteral("project");
inline const QString New = QStringLiteral("new");
inline const QString Open = QStringLiteral("open");
inline const QString Save = QStringLiteral("save");
inline const QString SaveAll = QStringLiteral("saveall");
inline const QString Cut = QStringLiteral("cut");
inline const QString Copy = QStringLiteral("copy");
inline const QString Paste = QStringLiteral("paste");
inline const QString Delete = QStringLiteral("delete");
inline const QString Undo = QStringLiteral("jkundofd");
inline const QString Repeat = QStringLiteral("repeat");
inline const QString Preview = QStringLiteral("preview");
inline const QString Center = QStringLiteral("center");
inline const QString Bold = QStringLiteral("bold");
inline const QString Italics = QStringLiteral("italics");
inline const QString Paragraph = QStringLiteral("para");
inline const QString LineBreak = QStringLiteral("br");
inline const QString Comment = QStringLiteral("comment");
inline const QString HorizontalRule = QStringLiteral("hr");
inline const QString Colour = QStringLiteral("colour");
inline const QString TagBar = QStringLiteral("tagbar");
} // namespace ButtonKey

// The texts of the change state (status bar panel 1).
namespace ChangeState {
inline const QString Changed = QStringLiteral("Changed");
inline const QString UnChanged = QStringLiteral("UnChanged");
inline const QString Unchanged = QStringLiteral("Unchanged"); // as start-up writes it
} // namespace ChangeState

} // namespace qhtml
