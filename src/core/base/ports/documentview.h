#pragma once

#include <QString>

namespace qhtml {

class EditPane;

// A document window as the logic drives it: the on-screen window in the program, a stand-in in tests.
// Destroying the view closes the window on screen.
class DocumentView
{
public:
    virtual ~DocumentView() = default;

    virtual EditPane& Text1() = 0; // lines unwrapped
    virtual EditPane& text2() = 0; // lines wrapped at the pane's width

    virtual void setCaption(const QString& caption) = 0;
    virtual void showWindow() = 0;
    // Brings the window to the front and gives it the focus; it then reports its activation.
    virtual void activate() = 0;
    virtual void maximize() = 0;
    virtual void minimize() = 0;
    // Paints the window again at once.
    virtual void repaint() = 0;
};

} // namespace qhtml
