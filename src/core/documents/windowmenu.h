#pragma once

#include "core/base/ports/mainframe.h"

namespace qhtml {

struct Editor;

// The Window menu: the arrangements show the active window again afterwards.
void ArrangeWindows(Editor& editor, Arrangement arrangement);
void MaximizeWebDocument(Editor& editor);
void MinimizeAll(Editor& editor);

} // namespace qhtml
