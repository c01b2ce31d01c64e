// Start-up as a person sees it: from starting the program with the 28 KB page until the window
// manager has mapped its main window, on the X display of $DISPLAY (a window manager must run
// there: Xvfb with openbox will do), the editor against bare_editor. The programs take turns; read
// `ratio`, the editor's median over the bare program's. Three runs of 15 rounds each.
#include "editoragainstbare.h"

#include <QCoreApplication>
#include <QProcess>

#include <benchmark/benchmark.h>

#include <X11/Xlib.h>
#include <poll.h>

#include <chrono>
#include <optional>
#include <set>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto MapTimeout = std::chrono::seconds(30);

// Watches the display for the first window that the window manager takes in (reparents into its
// frame) and that is then mapped: the main window of a program just started.
class MapWatch
{
public:
    explicit MapWatch(Display* display) : m_display(display)
    {
        XSelectInput(m_display, DefaultRootWindow(m_display), SubstructureNotifyMask);
        XSync(m_display, False);
    }
    ~MapWatch()
    {
        XSelectInput(m_display, DefaultRootWindow(m_display), NoEventMask);
        XSync(m_display, True); // events of the program that has gone are dropped
    }

    // True once a managed window is mapped; false when none is by the deadline.
    bool waitForMap(Clock::time_point deadline)
    {
        while (Clock::now() < deadline) {
            while (XPending(m_display)) {
                XEvent event;
                XNextEvent(m_display, &event);
                if (seen(event))
                    return true;
            }
            pollfd connection{ConnectionNumber(m_display), POLLIN, 0};
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            poll(&connection, 1, int(std::max<long>(left.count(), 0)));
        }
        return false;
    }

private:
    bool seen(const XEvent& event)
    {
        switch (event.type) {
        case CreateNotify:
            // Watched from its start; a map that came before the watch is found by its state.
            XSelectInput(m_display, event.xcreatewindow.window, StructureNotifyMask);
            m_created.insert(event.xcreatewindow.window);
            return false;
        case ReparentNotify:
            if (!m_created.count(event.xreparent.window) || event.xreparent.parent == DefaultRootWindow(m_display))
                return false;
            m_managed.insert(event.xreparent.window);
            return viewable(event.xreparent.window);
        case MapNotify:
            return m_managed.count(event.xmap.window) > 0;
        default:
            return false;
        }
    }

    bool viewable(Window window)
    {
        XWindowAttributes attributes;
        return XGetWindowAttributes(m_display, window, &attributes) && attributes.map_state == IsViewable;
    }

    Display* m_display;
    std::set<Window> m_created;
    std::set<Window> m_managed;
};

// Seconds from start until the program's main window was mapped; nothing when it was not, or the
// program did not end well after its first paint.
std::optional<double> timeMap(Display* display, const QString& program, const QStringList& arguments,
                              const QString& home)
{
    MapWatch watch(display);
    QProcess process;
    process.setProcessEnvironment(environmentFor(home, Shown::OnDisplay));
    const auto started = Clock::now();
    process.start(program, arguments);
    const bool mapped = watch.waitForMap(started + MapTimeout);
    const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
    if (!process.waitForFinished(30000) || process.exitCode() != 0 || !mapped)
        return std::nullopt;
    return seconds;
}

void EditorAgainstBareProgram(benchmark::State& state, Home kind, BarePage barePage)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        state.SkipWithError("no X display (set DISPLAY, with a window manager running there)");
        return;
    }
    editorAgainstBareProgram(state, kind, barePage, Shown::OnDisplay, [display](const QString& program, const QStringList& arguments,
                                                              const QString& home) {
        return timeMap(display, program, arguments, home);
    });
    XCloseDisplay(display);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    registerStartups(EditorAgainstBareProgram, 15, 3);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
