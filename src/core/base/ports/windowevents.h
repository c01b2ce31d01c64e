#pragma once

#include "core/base/ports/editpane.h"

namespace qhtml {

// The event handlers of one document window: what its panes report, and its activation and close.
class WindowEvents : public PaneEvents
{
public:
    virtual void windowActivated() = 0;
    virtual void paneGotFocus() = 0;
    // The window is asked to close (close box, Close, exit); true when it closed.
    virtual bool requestClose() = 0;
};

} // namespace qhtml
