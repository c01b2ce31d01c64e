#pragma once

#include <QFont>
#include <QString>

namespace qhtml {

// The font an editor font name stands for on this desktop: that family when the desktop has it,
// else the desktop's fixed-width font (the settings' default names a font of another system). Each
// name is looked up once in a run.
QFont editorFontFamily(const QString& name);

} // namespace qhtml
