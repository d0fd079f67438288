/*
 * Questions the X server and the window manager about a window's frame and position, giving
 * nothing where no usable answer comes. The longest path is frameBeforeShowing: it checks that the
 * request is supported, sends it for a probe window, waits for the property to be set and reads it
 * through publishedFrame. publishedFrame and contentOnScreen read what stands at the moment of the
 * call, without waiting for the window manager.
 */
#include "app/start_up/x_display.h"

#include <X11/Xatom.h>
#include <poll.h>

#include <algorithm>
#include <chrono>

namespace {

constexpr auto answerWithin = std::chrono::milliseconds(250);

// Whether the window manager lists the feature among those it supports (_NET_SUPPORTED).
bool offers(Display* display, const char* feature) {
    const Atom wanted = XInternAtom(display, feature, False);
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    bool found = false;
    // The length counts 32-bit units, so up to 1024 atoms are searched. A missing property still
    // returns Success, but with format 0, which the checks below turn into "not offered".
    if (XGetWindowProperty(display, DefaultRootWindow(display), XInternAtom(display, "_NET_SUPPORTED", False), 0, 1024,
                           False, XA_ATOM, &type, &format, &items, &after, &data) == Success &&
        data != nullptr && format == 32) {
        const auto* atoms = reinterpret_cast<const Atom*>(data);
        found = std::find(atoms, atoms + items, wanted) != atoms + items;
    }
    if (data != nullptr) XFree(data);
    return found;
}

// Waits for the window's frame extents to be set, until the deadline. Xlib's checks read whatever
// the connection holds, so between them the wait is for the connection alone: no busy loop.
bool awaitExtentsSet(Display* display, Window window, std::chrono::steady_clock::time_point deadline) {
    const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
    for (;;) {
        XEvent event;
        // Changes of the window's other properties are taken off the queue and passed over; events
        // of other types stay queued.
        while (XCheckTypedWindowEvent(display, window, PropertyNotify, &event))
            if (event.xproperty.atom == extents) return true;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        // The time left was rounded down: 3.7 ms gives 3, and waiting up to 4 wakes past the
        // deadline rather than just before it.
        poll(&connection, 1, static_cast<int>(left.count()) + 1);
    }
}

}  // namespace

std::optional<FrameExtents> frameBeforeShowing(Display* display) {
    if (!offers(display, "_NET_REQUEST_FRAME_EXTENTS")) return std::nullopt;
    const Window root = DefaultRootWindow(display);
    const Window probe = XCreateSimpleWindow(display, root, 0, 0, static_cast<unsigned>(unfittedWindow.width),
                                             static_cast<unsigned>(unfittedWindow.height), 0, 0, 0);
    const Atom normal = XInternAtom(display, "_NET_WM_WINDOW_TYPE_NORMAL", False);
    XChangeProperty(display, probe, XInternAtom(display, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&normal), 1);
    // Selected before the request goes out, or the answer could arrive with no event to tell of
    // it.
    XSelectInput(display, probe, PropertyChangeMask);
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = probe;
    request.xclient.message_type = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
    request.xclient.format = 32;
    // The window manager holds the redirect selection on the root, so an event sent there with
    // these masks reaches it.
    XSendEvent(display, root, False, SubstructureNotifyMask | SubstructureRedirectMask, &request);
    XFlush(display);
    std::optional<FrameExtents> frame;
    if (awaitExtentsSet(display, probe, std::chrono::steady_clock::now() + answerWithin))
        frame = publishedFrame(display, probe);
    XDestroyWindow(display, probe);
    XFlush(display);
    return frame;
}

// Format 32 properties come as longs, whatever their size.
std::optional<FrameExtents> publishedFrame(Display* display, Window window) {
    const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    std::optional<FrameExtents> frame;
    if (XGetWindowProperty(display, window, extents, 0, 4, False, XA_CARDINAL, &type, &format, &items, &after, &data) ==
            Success &&
        data != nullptr && format == 32 && items == 4) {
        const auto* values = reinterpret_cast<const long*>(data);
        // The property's order is left, right, top, bottom, as in FrameExtents: 1, 1, 24, 1 means
        // a top edge of 24.
        frame = FrameExtents{static_cast<int>(values[0]), static_cast<int>(values[1]), static_cast<int>(values[2]),
                             static_cast<int>(values[3])};
    }
    if (data != nullptr) XFree(data);
    return frame;
}

std::optional<ScreenArea> contentOnScreen(Display* display, Window window) {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, window, &attributes) == 0) return std::nullopt;
    int x = 0, y = 0;
    Window child = 0;
    // The attributes' own x and y count from the parent, which may be the window manager's frame,
    // so the content's corner is translated to the root instead.
    if (XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child) == 0)
        return std::nullopt;
    return ScreenArea{x, y, attributes.width, attributes.height};
}
