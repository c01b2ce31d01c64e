#include "ui/base/widgets/busywork.h"

#include <QApplication>
#include <QMainWindow>
#include <QStatusBar>

namespace qhtml {

namespace {

// The longest the windows go without a repaint, with room to spare below a tenth of a second.
constexpr qint64 RepaintInterval = 80;
// Work that has taken this long shows the busy pointer.
constexpr qint64 BusyPointerAfter = 100;
// Work that has taken this long shows how far it has come.
constexpr qint64 ProgressAfter = 1000;

QStatusBar* mainStatusBar()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<QMainWindow*>(widget); window && window->isVisible())
            return window->statusBar();
    }
    return nullptr;
}

} // namespace

BusyWork::BusyWork(const QString& what) : m_what(what)
{
    m_started.start();
    m_sinceRepaint.start();
}

BusyWork::~BusyWork()
{
    if (m_progressShown) {
        if (QStatusBar* bar = mainStatusBar())
            bar->clearMessage();
    }
    if (m_busyPointer)
        QApplication::restoreOverrideCursor();
}

bool BusyWork::due() const
{
    return m_sinceRepaint.elapsed() >= RepaintInterval;
}

void BusyWork::step(qint64 done, qint64 total)
{
    if (!due())
        return;
    if (!m_busyPointer && m_started.elapsed() >= BusyPointerAfter) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_busyPointer = true;
    }
    if (m_started.elapsed() >= ProgressAfter && total > 0) {
        if (QStatusBar* bar = mainStatusBar()) {
            bar->showMessage(m_what + u' ' + QString::number(done * 100 / total) + QStringLiteral(" %"));
            m_progressShown = true;
        }
    }
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    m_sinceRepaint.restart();
}

} // namespace qhtml
