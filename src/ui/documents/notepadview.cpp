/*
 * Passes the program's calls on to the sub-window or to the frmNotePad inside it. The QPointer
 * turns null if Qt destroys the sub-window first, and the destructor then has nothing left to
 * close. The other methods need both objects alive.
 */
#include "ui/documents/notepadview.h"

#include "ui/base/widgets/plaintext.h"
#include "ui/documents/frmnotepad.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace qhtml {

NotePadView::NotePadView(QMdiSubWindow* subWindow, frmNotePad* notePad)
    : m_subWindow(subWindow), m_notePad(notePad)
{
}

// The window may be closing from inside its own events, so it goes once they are done.
NotePadView::~NotePadView()
{
    if (m_subWindow) {
        m_subWindow->hide();
        m_subWindow->deleteLater();
    }
}

EditPane& NotePadView::Text1()
{
    return m_notePad->Text1();
}

EditPane& NotePadView::text2()
{
    return m_notePad->text2();
}

void NotePadView::setCaption(const QString& caption)
{
    m_subWindow->setWindowTitle(plainWindowTitle(caption));
}

void NotePadView::showWindow()
{
    m_subWindow->show();
}

void NotePadView::activate()
{
    // mdiArea() is null for a sub-window that stands in no area; the frmNotePad is still given the
    // focus.
    if (QMdiArea* area = m_subWindow->mdiArea())
        area->setActiveSubWindow(m_subWindow);
    m_notePad->setFocus();
}

void NotePadView::maximize()
{
    m_subWindow->showMaximized();
}

void NotePadView::minimize()
{
    m_subWindow->showMinimized();
}

void NotePadView::repaint()
{
    m_subWindow->repaint();
}

} // namespace qhtml
