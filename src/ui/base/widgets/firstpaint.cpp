#include "ui/base/widgets/firstpaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace qhtml {

namespace {

// Calls its action when the window is first exposed, just before that paints it, then goes.
// It watches every event, because the window's native side is made only when it is shown.
class FirstPaintWatch : public QObject
{
public:
    FirstPaintWatch(QWidget& window, std::function<void()> action)
        : QObject(&window), m_window(window), m_action(std::move(action))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        QWindow* native = m_window.windowHandle();
        if (event->type() == QEvent::Expose && native && watched == native && native->isExposed()) {
            qApp->removeEventFilter(this);
            m_action();
            deleteLater();
        }
        return false;
    }

private:
    QWidget& m_window;
    std::function<void()> m_action;
};

} // namespace

void afterFirstPaint(QWidget& window, std::function<void()> action)
{
    const auto post = [action = std::move(action)] { QTimer::singleShot(0, qApp, action); };
    if (window.windowHandle() && window.windowHandle()->isExposed())
        post();
    else
        new FirstPaintWatch(window, post);
}

void quitWhenShownIfAsked(QWidget& window)
{
    if (qEnvironmentVariableIsSet("QHTML_QUIT_WHEN_SHOWN"))
        new FirstPaintWatch(window, [] { QCoreApplication::exit(0); });
}

} // namespace qhtml
