#pragma once

#include "core/base/appsettings.h"

#include <QSize>

#include <memory>

namespace qhtml {

class DocumentView;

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
    // Where the main window stands and its size, and the screen's size, in twips.
    virtual WindowGeometry mainWindowGeometry() const = 0;
    virtual void setMainWindowGeometry(const WindowGeometry& geometry) = 0;
    virtual QSize screenSize() const = 0;
    virtual void maximizeMainWindow() = 0;
    virtual void arrangeWindows(Arrangement arrangement) = 0;
    // Hides or shows again the floating extras tag bar.
    virtual void setExtrasBarVisible(bool visible) = 0;
};

} // namespace qhtml
