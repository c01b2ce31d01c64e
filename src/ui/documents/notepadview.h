#pragma once

#include "core/base/ports/documentview.h"

#include <QPointer>

class QMdiSubWindow;

namespace qhtml {

class frmNotePad;

// A document window as the program drives it: the frmNotePad inside its sub-window of the main
// window. Letting go of the view closes the window on screen.
class NotePadView : public DocumentView
{
public:
    NotePadView(QMdiSubWindow* subWindow, frmNotePad* notePad);
    ~NotePadView() override;

    EditPane& Text1() override;
    EditPane& text2() override;
    void setCaption(const QString& caption) override;
    void showWindow() override;
    void activate() override;
    void maximize() override;
    void minimize() override;
    void repaint() override;

private:
    QPointer<QMdiSubWindow> m_subWindow;
    frmNotePad* m_notePad;
};

} // namespace qhtml
