#pragma once

#include <QString>

namespace qhtml {

// The program's title: the main window's caption and the caption of its messages.
inline const QString ProgramTitle = QStringLiteral("Quorbel HTML");

} // namespace qhtml
