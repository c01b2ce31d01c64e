#pragma once

#include <functional>

class QWidget;

namespace qhtml {

// Runs the action once the window has been painted for the first time (at once when it already
// has been), after whatever runs now has returned: work that need not stand between starting the
// program and seeing its window waits for this.
void afterFirstPaint(QWidget& window, std::function<void()> action);

// For the start-up benchmarks: when the environment variable QHTML_QUIT_WHEN_SHOWN is set, the
// program writes "shown WIDTHxHEIGHT" (the window's size) on its standard output right after the
// window's first paint, then ends, before the work that waits for that paint.
void quitWhenShownIfAsked(QWidget& window);

} // namespace qhtml
