#pragma once

namespace qhtml {

// Has every message box of the program, its own and those Qt's dialogs show (the file dialog's
// "already exists" question), as wide as its title bar needs for its caption: the window manager
// cuts the caption of a narrower one ("Setup…Found"). Once is enough; more calls change nothing.
void keepMessageCaptionsWhole();

} // namespace qhtml
