#pragma once

#include "core/base/ports/windowgeometry.h"

#include <QSize>

#include <memory>

namespace qhtml {

class DocumentView;
class FilePaneState;

// The modeless windows that stand beside the documents. The main window makes each when it is
// first shown and keeps it until it is closed.
enum class ToolWindow { Find, Replace, ExtrasBar };

// How the Window menu lays out the document windows.
enum class Arrangement { Cascade, TileHorizontal, TileVertical, ArrangeIcons };

// The main window (frmMDI) as the program drives it: the home of the document windows.
class MainFrame
{
public:
    virtual ~MainFrame() = default;

    // A new document window with its two panes, not yet shown.
    virtual std::unique_ptr<DocumentView> createDocumentView(int slot) = 0;
    virtual void setMainWindowVisible(bool visible) = 0;
    // Where the main window stands (the top left of its frame) and the size inside its frame, and
    // the screen's size, in twips. A window is never made smaller than its bars need.
    virtual WindowGeometry mainWindowGeometry() const = 0;
    virtual void setMainWindowGeometry(const WindowGeometry& geometry) = 0;
    // What the desktop's frame adds to the main window's width and height, in twips; nothing before
    // the window first shows, when the frame is not known yet.
    virtual QSize mainWindowFrameSize() const = 0;
    virtual QSize screenSize() const = 0;
    // Maximises the main window; one that is not shown yet shows maximised.
    virtual void maximizeMainWindow() = 0;
    virtual void arrangeWindows(Arrangement arrangement) = 0;
    // Hides or shows again the floating extras tag bar.
    virtual void setExtrasBarVisible(bool visible) = 0;
    // Shows a tool window (making it when needed) and brings it to the front with the keyboard;
    // closes it, so that the next show makes it anew.
    virtual void showToolWindow(ToolWindow window) = 0;
    virtual void closeToolWindow(ToolWindow window) = 0;
    // Brings an open tool window to the front, leaving the keyboard where it is.
    virtual void raiseToolWindow(ToolWindow window) = 0;
    virtual bool toolWindowOpen(ToolWindow window) const = 0;
    // Closes the main window as its close box does: every changed document asks first.
    virtual void closeMainWindow() = 0;
    // Ends the program at once, without the shutdown steps.
    virtual void endAtOnce() = 0;
    // The file panes beside the documents.
    virtual FilePaneState& filePanes() = 0;
};

} // namespace qhtml
