// Times how long a program takes to show a page: from its start until its first top-level window
// is mapped under the window manager and its lower part holds text (some dark pixels on a light
// ground, not a window still black) that stays as it is for a while. A small X11 tool of our own, so that the editor and its peers are timed alike.
//
//     windowshown [--settle MS] [--rss] -- PROGRAM [ARGUMENT]...
//
// Prints the milliseconds to the mapped window and to the page, and with --rss the program's
// resident memory in KiB once the page is shown; then ends the program.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The process id a window says it belongs to, or 0.
long windowPid(Display* display, Window window, Atom pidAtom)
{
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    long pid = 0;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after, &data)
            == Success
        && data && items == 1 && format == 32)
        pid = *reinterpret_cast<long*>(data);
    if (data)
        XFree(data);
    return pid;
}

// Whether a window or one below it belongs to the process.
bool belongsTo(Display* display, Window window, long pid, Atom pidAtom)
{
    if (windowPid(display, window, pidAtom) == pid)
        return true;
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count))
        return false;
    bool found = false;
    for (unsigned int i = 0; i < count && !found; ++i)
        found = belongsTo(display, children[i], pid, pidAtom);
    if (children)
        XFree(children);
    return found;
}

struct Look
{
    unsigned long long hash = 0;
    double darkShare = 0; // of the lower part's pixels
};

// What the lower 60 % of the window shows: a hash of its pixels and the share of dark ones.
Look look(Display* display, Window window)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
        return {};
    const int top = attributes.height * 2 / 5;
    const int height = attributes.height - top;
    XImage* image = XGetImage(display, window, 0, top, attributes.width, height, AllPlanes, ZPixmap);
    if (!image)
        return {};
    Look result;
    unsigned long long hash = 1469598103934665603ULL;
    long dark = 0;
    const bool direct = image->bits_per_pixel == 32;
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const unsigned int*>(image->data + y * image->bytes_per_line);
        for (int x = 0; x < attributes.width; ++x) {
            const unsigned long pixel = direct ? row[x] : XGetPixel(image, x, y);
            hash = (hash ^ pixel) * 1099511628211ULL;
            const unsigned long r = (pixel >> 16) & 0xFF;
            const unsigned long g = (pixel >> 8) & 0xFF;
            const unsigned long b = pixel & 0xFF;
            if (r * 3 + g * 6 + b < 100 * 10)
                ++dark;
        }
    }
    XDestroyImage(image);
    result.hash = hash;
    result.darkShare = double(dark) / (double(attributes.width) * height);
    return result;
}

// A window that goes or changes while it is looked at is looked at again, not a reason to stop.
int ignoreError(Display*, XErrorEvent*)
{
    return 0;
}

long residentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    }
    return -1;
}

} // namespace

int main(int argc, char* argv[])
{
    int settle = 250;
    bool rss = false;
    int first = 1;
    for (; first < argc && std::strcmp(argv[first], "--") != 0; ++first) {
        if (std::strcmp(argv[first], "--settle") == 0 && first + 1 < argc)
            settle = std::atoi(argv[++first]);
        else if (std::strcmp(argv[first], "--rss") == 0)
            rss = true;
    }
    if (first + 1 >= argc) {
        std::fprintf(stderr, "usage: windowshown [--settle MS] [--rss] -- PROGRAM [ARGUMENT]...\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "windowshown: no display\n");
        return 2;
    }
    XSetErrorHandler(ignoreError);
    const Window root = DefaultRootWindow(display);
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[first + 1], argv + first + 1);
        _exit(127);
    }
    Window shown = 0;
    double mapped = -1;
    while (!shown && millisecondsSince(start) < 60000) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && belongsTo(display, event.xmap.window, child, pidAtom)) {
                shown = event.xmap.window;
                mapped = millisecondsSince(start);
            }
        }
        if (!shown)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    double page = -1;
    Look last;
    double stableSince = -1;
    while (shown && millisecondsSince(start) < 60000) {
        const Look now = look(display, shown);
        const double at = millisecondsSince(start);
        // Text on a page: some dark pixels, but not a window not yet painted (all black).
        const bool text = now.darkShare > 0.01 && now.darkShare < 0.5;
        if (text && now.hash == last.hash) {
            if (at - stableSince >= settle) {
                page = stableSince;
                break;
            }
        } else {
            stableSince = at;
        }
        last = now;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::printf("mapped %.1f shown %.1f", mapped, page);
    if (rss)
        std::printf(" rss %ld", residentKiB(child));
    std::printf("\n");
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    return page < 0 ? 1 : 0;
}
