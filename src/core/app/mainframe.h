#pragma once

#include <memory>

namespace qhtml {

class DocumentView;

// The main window (frmMDI) as the program drives it: the home of the document windows.
class MainFrame
{
public:
    virtual ~MainFrame() = default;

    // A new document window with its two panes, not yet shown.
    virtual std::unique_ptr<DocumentView> createDocumentView(int slot) = 0;
    virtual void setMainWindowVisible(bool visible) = 0;
    // Hides or shows again the floating extras tag bar.
    virtual void setExtrasBarVisible(bool visible) = 0;
};

} // namespace qhtml
