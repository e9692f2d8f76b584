// What the desktop tests need from the X server beyond xdotool: a backdrop of a known colour
// that reports the clicks it receives, the close request a window manager sends, and waits on
// X events instead of sleeps.
//
//   desktop_probe backdrop RRGGBB          cover the screen; print "ready", then "press X Y"
//                                          for every button press, until killed
//   desktop_probe root-pixmap RRGGBB       give the root window a pixmap of that colour and name
//                                          it in _XROOTPMAP_ID, where compositing managers
//                                          look for the desktop's background
//   desktop_probe compositing-manager      succeed when a compositing manager runs on the screen
//   desktop_probe close WINDOW             send WM_DELETE_WINDOW to WINDOW
//   desktop_probe await-position WINDOW X Y SECONDS
//                                          wait until WINDOW's top-left is at X, Y
//   desktop_probe await-popup SECONDS      print "listening", then wait until a window that
//                                          bypasses the window manager maps; print its
//                                          geometry "X Y W H"
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/select.h>

namespace {

using Clock = std::chrono::steady_clock;

int fail(const char* message) {
    std::fprintf(stderr, "desktop_probe: %s\n", message);
    return 2;
}

// Waits for the next event until the deadline; false when the deadline passed first.
bool nextEvent(Display* display, XEvent& event, Clock::time_point deadline) {
    while (!XPending(display)) {
        const auto left = deadline - Clock::now();
        if (left <= Clock::duration::zero())
            return false;
        const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(left).count();
        timeval timeout{static_cast<time_t>(micros / 1000000),
                        static_cast<suseconds_t>(micros % 1000000)};
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(ConnectionNumber(display), &readable);
        select(ConnectionNumber(display) + 1, &readable, nullptr, nullptr, &timeout);
    }
    XNextEvent(display, &event);
    return true;
}

Clock::time_point deadlineAfter(const char* seconds) {
    return Clock::now() + std::chrono::milliseconds(static_cast<long>(std::atof(seconds) * 1000));
}

Window windowId(const char* text) {
    return static_cast<Window>(std::strtoul(text, nullptr, 0));
}

int backdrop(Display* display, const char* colour) {
    const int screen = DefaultScreen(display);
    const unsigned long pixel = std::strtoul(colour, nullptr, 16);
    XSetWindowAttributes attributes{};
    attributes.background_pixel = pixel;
    attributes.event_mask = ButtonPressMask | ExposureMask | StructureNotifyMask;
    const Window window =
        XCreateWindow(display, RootWindow(display, screen), 0, 0,
                      static_cast<unsigned>(DisplayWidth(display, screen)),
                      static_cast<unsigned>(DisplayHeight(display, screen)), 0, CopyFromParent,
                      InputOutput, CopyFromParent, CWBackPixel | CWEventMask, &attributes);
    XStoreName(display, window, "desktop_probe backdrop");
    XMapWindow(display, window);
    bool exposed = false;
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == Expose && !exposed) {
            exposed = true;
            std::printf("ready %lu\n", window);
        } else if (event.type == ButtonPress) {
            std::printf("press %d %d\n", event.xbutton.x_root, event.xbutton.y_root);
        }
        std::fflush(stdout);
    }
}

int rootPixmap(Display* display, const char* colour) {
    const int screen = DefaultScreen(display);
    const Window root = RootWindow(display, screen);
    // The pixmap must outlive this client: the compositing manager paints from it.
    XSetCloseDownMode(display, RetainPermanent);
    const Pixmap pixmap =
        XCreatePixmap(display, root, 1, 1, static_cast<unsigned>(DefaultDepth(display, screen)));
    XGCValues values{};
    values.foreground = std::strtoul(colour, nullptr, 16);
    const GC gc = XCreateGC(display, pixmap, GCForeground, &values);
    XFillRectangle(display, pixmap, gc, 0, 0, 1, 1);
    XFreeGC(display, gc);
    XSetWindowBackgroundPixmap(display, root, pixmap);
    XClearWindow(display, root);
    XChangeProperty(display, root, XInternAtom(display, "_XROOTPMAP_ID", False), XA_PIXMAP, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&pixmap), 1);
    XSync(display, False);
    return 0;
}

int compositingManager(Display* display) {
    const std::string selection = "_NET_WM_CM_S" + std::to_string(DefaultScreen(display));
    const Atom atom = XInternAtom(display, selection.c_str(), False);
    return XGetSelectionOwner(display, atom) != None ? 0 : 1;
}

int close(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    return 0;
}

bool placedAt(Display* display, Window window, int x, int y) {
    int rootX = 0;
    int rootY = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &rootX, &rootY,
                          &child);
    return rootX == x && rootY == y;
}

int awaitPosition(Display* display, Window window, int x, int y, Clock::time_point deadline) {
    XSelectInput(display, window, StructureNotifyMask);
    XSync(display, False);
    while (!placedAt(display, window, x, y)) {
        XEvent event;
        if (!nextEvent(display, event, deadline)) {
            XWindowAttributes attributes;
            XGetWindowAttributes(display, window, &attributes);
            std::fprintf(stderr, "desktop_probe: window at %d,%d, not %d,%d\n", attributes.x,
                         attributes.y, x, y);
            return 1;
        }
    }
    return 0;
}

int awaitPopup(Display* display, Clock::time_point deadline) {
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    std::printf("listening\n");
    std::fflush(stdout);
    for (;;) {
        XEvent event;
        if (!nextEvent(display, event, deadline))
            return fail("no popup mapped");
        if (event.type == MapNotify && event.xmap.override_redirect) {
            XWindowAttributes attributes;
            XGetWindowAttributes(display, event.xmap.window, &attributes);
            std::printf("%d %d %d %d\n", attributes.x, attributes.y, attributes.width,
                        attributes.height);
            return 0;
        }
    }
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2)
        return fail("no command");
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return fail("cannot open the display");
    const std::string command = argv[1];
    int status = 0;
    if (command == "backdrop" && argc == 3)
        status = backdrop(display, argv[2]);
    else if (command == "root-pixmap" && argc == 3)
        status = rootPixmap(display, argv[2]);
    else if (command == "compositing-manager" && argc == 2)
        status = compositingManager(display);
    else if (command == "close" && argc == 3)
        status = close(display, windowId(argv[2]));
    else if (command == "await-position" && argc == 6)
        status = awaitPosition(display, windowId(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]),
                               deadlineAfter(argv[5]));
    else if (command == "await-popup" && argc == 3)
        status = awaitPopup(display, deadlineAfter(argv[2]));
    else
        status = fail("unknown command or wrong arguments");
    XCloseDisplay(display);
    return status;
}
