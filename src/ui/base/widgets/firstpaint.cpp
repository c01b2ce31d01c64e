#include "ui/base/widgets/firstpaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <vector>

namespace qhtml {

namespace {

// Runs its actions right after the window's first paint, in the order they were given, then goes.
// It watches every event, because the window's native side is made only when it is shown. It
// hands the first expose to the window itself, so that the paint it makes is over when the actions
// run; one watch per window, so that every action sees that expose.
class FirstPaintWatch : public QObject
{
    Q_OBJECT

public:
    explicit FirstPaintWatch(QWidget& window) : QObject(&window), m_window(window)
    {
        qApp->installEventFilter(this);
    }

    void add(std::function<void()> action) { m_actions.push_back(std::move(action)); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        QWindow* native = m_window.windowHandle();
        if (event->type() != QEvent::Expose || !native || watched != native || !native->isExposed())
            return false;
        qApp->removeEventFilter(this);
        watched->event(event);
        for (const std::function<void()>& action : m_actions)
            action();
        setParent(nullptr); // a window painted later on gets a watch of its own
        deleteLater();
        return true;
    }

private:
    QWidget& m_window;
    std::vector<std::function<void()>> m_actions;
};

// Runs the action right after the window's first paint, or at once when it has been painted.
void whenFirstPainted(QWidget& window, std::function<void()> action)
{
    if (window.windowHandle() && window.windowHandle()->isExposed()) {
        action();
        return;
    }
    auto* watch = window.findChild<FirstPaintWatch*>(QString(), Qt::FindDirectChildrenOnly);
    (watch ? watch : new FirstPaintWatch(window))->add(std::move(action));
}

} // namespace

void afterFirstPaint(QWidget& window, std::function<void()> action)
{
    whenFirstPainted(window, [action = std::move(action)] { QTimer::singleShot(0, qApp, action); });
}

void quitWhenShownIfAsked(QWidget& window)
{
    if (!qEnvironmentVariableIsSet("QHTML_QUIT_WHEN_SHOWN"))
        return;
    whenFirstPainted(window, [&window] {
        QFile out;
        out.open(stdout, QIODevice::WriteOnly | QIODevice::Unbuffered);
        out.write(QStringLiteral("shown %1x%2\n").arg(window.width()).arg(window.height()).toLatin1());
        QCoreApplication::exit(0);
    });
}

} // namespace qhtml

#include "firstpaint.moc"
