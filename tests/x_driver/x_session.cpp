#include "tests/x_driver/x_session.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

void pause(std::chrono::milliseconds time) { std::this_thread::sleep_for(time); }

// A frame's time as the program counts it: the shell passes no frame time over a quarter of a
// second, and the first frame seen is taken to be as short as the frame-rate target allows.
constexpr std::chrono::milliseconds longestFrameTime{250};
constexpr std::chrono::milliseconds shortestFrameTime{1000 / 144};
// Only a program that presents no frame for this long is taken for hung: under valgrind a frame
// takes a second, on two loaded cores a tenth of one.
constexpr auto hungAfter = std::chrono::seconds(60);
constexpr auto betweenLooks = std::chrono::milliseconds(20);  // a capture costs the program CPU too
constexpr auto unwatchedHold = std::chrono::milliseconds(100);

}  // namespace

namespace {

Display* openDisplay(const std::string& displayName) {
    // An X server started without -noreset resets when its last client leaves (the previous
    // test's program and session) and refuses connections until it is done.
    const char* name = displayName.empty() ? nullptr : displayName.c_str();
    Display* display = nullptr;
    ::waitFor([&] { return (display = XOpenDisplay(name)) != nullptr; }, std::chrono::seconds(3));
    if (display == nullptr)
        throw std::runtime_error("cannot open the X display " + (name ? displayName : std::string("named by DISPLAY")));
    return display;
}

}  // namespace

XSession::XSession(const std::string& displayName)
    : connection_(openDisplay(displayName)), display_(connection_.display()), frames_(&connection_.frames()) {
    clockWindow_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
    XSelectInput(display_, clockWindow_, PropertyChangeMask);
    clock_ = XInternAtom(display_, "QUILLMOOR_CLOCK", False);
    XSync(display_, False);
}

XSession::~XSession() {
    if (decoy_ != 0) XDestroyWindow(display_, decoy_);
    XDestroyWindow(display_, clockWindow_);
}

void XSession::watchFrames(Window window) { frames_->watch(window); }

bool XSession::awaitFrames(int frames) {
    if (frames_->watched() == 0) {
        pause(unwatchedHold);
        return true;
    }
    frames_->forget();  // frames presented before now, still queued, do not count
    for (int frame = 0; frame < frames; ++frame)
        if (!frames_->next(Clock::now() + hungAfter)) return false;
    return true;
}

bool XSession::waitFor(const std::function<bool()>& condition, std::chrono::milliseconds programTime) {
    if (frames_->watched() == 0) return ::waitFor(condition, programTime);
    std::chrono::milliseconds passed{0};
    std::optional<Time> last;
    const auto count = [&](Time presented) {
        // The server's clock between two frames is the frame's time, as the shell caps it.
        passed += last ? std::min(std::chrono::milliseconds(presented - *last), longestFrameTime) : shortestFrameTime;
        last = presented;
    };
    for (;;) {
        if (condition()) return true;
        if (passed >= programTime) return false;
        const auto nextLook = Clock::now() + betweenLooks;
        std::optional<Time> presented = frames_->next(Clock::now() + hungAfter);
        if (!presented) return condition();
        do count(*presented);
        while ((presented = frames_->next(nextLook)));
    }
}

void XSession::letRun(std::chrono::milliseconds programTime) {
    waitFor([] { return false; }, programTime);
}

namespace {

bool belongsTo(Display* display, Window window, Atom pidAtom, pid_t pid) {
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    bool ours = false;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after, &data) ==
            Success &&
        data != nullptr && items == 1)
        ours = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid;
    if (data != nullptr) XFree(data);
    return ours;
}

std::vector<Window> childrenOf(Display* display, Window window) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    std::vector<Window> result;
    if (XQueryTree(display, window, &root, &parent, &children, &count) != 0 && children != nullptr)
        result.assign(children, children + count);
    if (children != nullptr) XFree(children);
    return result;
}

}  // namespace

std::optional<Window> XSession::windowOf(pid_t pid) {
    const Atom pidAtom = XInternAtom(display_, "_NET_WM_PID", True);
    if (pidAtom == None) return std::nullopt;
    // A window manager puts each top-level window into a frame of its own, one or two levels
    // down from the root: the root's children are searched, then theirs, then theirs.
    constexpr int framingLevels = 3;
    std::vector<Window> level{DefaultRootWindow(display_)};
    for (int depth = 0; depth < framingLevels && !level.empty(); ++depth) {
        std::vector<Window> below;
        for (const Window window : level) {
            for (const Window child : childrenOf(display_, window)) {
                if (!belongsTo(display_, child, pidAtom, pid)) {
                    below.push_back(child);
                    continue;
                }
                XWindowAttributes attributes{};
                if (XGetWindowAttributes(display_, child, &attributes) != 0 && attributes.map_state == IsViewable)
                    return child;
            }
        }
        level = std::move(below);
    }
    return std::nullopt;
}

std::string XSession::title(Window window) {
    char* name = nullptr;
    std::string result;
    if (XFetchName(display_, window, &name) != 0 && name != nullptr) result = name;
    if (name != nullptr) XFree(name);
    return result;
}

std::string XSession::windowClass(Window window) {
    XClassHint hint{};
    std::string result;
    if (XGetClassHint(display_, window, &hint) != 0 && hint.res_class != nullptr) result = hint.res_class;
    if (hint.res_name != nullptr) XFree(hint.res_name);
    if (hint.res_class != nullptr) XFree(hint.res_class);
    return result;
}

void XSession::size(Window window, int& width, int& height) {
    XWindowAttributes attributes{};
    XGetWindowAttributes(display_, window, &attributes);
    width = attributes.width;
    height = attributes.height;
}

void XSession::minimumSize(Window window, int& width, int& height) {
    XSizeHints hints{};
    long supplied = 0;
    width = height = 0;
    if (XGetWMNormalHints(display_, window, &hints, &supplied) != 0 && (hints.flags & PMinSize) != 0) {
        width = hints.min_width;
        height = hints.min_height;
    }
}

ScreenRect XSession::placeOf(Window window) {
    XWindowAttributes attributes{};
    XGetWindowAttributes(display_, window, &attributes);
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
    return {x, y, attributes.width, attributes.height};
}

bool XSession::keyboardHeldElsewhere() {
    const int result =
        XGrabKeyboard(display_, DefaultRootWindow(display_), False, GrabModeAsync, GrabModeAsync, CurrentTime);
    if (result == GrabSuccess) XUngrabKeyboard(display_, CurrentTime);
    XSync(display_, False);
    return result == AlreadyGrabbed;
}

namespace {

// The window's property of four CARDINALs, when it is set and the atom exists.
std::optional<std::array<long, 4>> fourCardinals(Display* display, Window window, const char* name) {
    const Atom atom = XInternAtom(display, name, True);
    if (atom == None) return std::nullopt;
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    std::optional<std::array<long, 4>> values;
    if (XGetWindowProperty(display, window, atom, 0, 4, False, XA_CARDINAL, &type, &format, &items, &after, &data) ==
            Success &&
        data != nullptr && items == 4) {
        // Format 32 comes as longs, whatever their size.
        const auto* longs = reinterpret_cast<const long*>(data);
        values = std::array<long, 4>{longs[0], longs[1], longs[2], longs[3]};
    }
    if (data != nullptr) XFree(data);
    return values;
}

}  // namespace

ScreenRect XSession::frameOf(Window window) {
    const ScreenRect content = placeOf(window);
    const auto extents = fourCardinals(display_, window, "_NET_FRAME_EXTENTS");  // left, right, top, bottom
    if (!extents) return content;
    const auto [left, right, top, bottom] = *extents;
    return {content.x - static_cast<int>(left), content.y - static_cast<int>(top),
            content.width + static_cast<int>(left + right), content.height + static_cast<int>(top + bottom)};
}

ScreenRect XSession::workArea() {
    int width = 0, height = 0;
    screenSize(width, height);
    const auto area = fourCardinals(display_, DefaultRootWindow(display_), "_NET_WORKAREA");
    if (!area) return {0, 0, width, height};
    return {static_cast<int>((*area)[0]), static_cast<int>((*area)[1]), static_cast<int>((*area)[2]),
            static_cast<int>((*area)[3])};
}

void XSession::screenSize(int& width, int& height) {
    width = DisplayWidth(display_, DefaultScreen(display_));
    height = DisplayHeight(display_, DefaultScreen(display_));
}

Capture XSession::capture(Window window) {
    int width = 0, height = 0;
    size(window, width, height);
    return captureOf(display_, window, 0, 0, width, height);
}

Capture captureOf(Display* display, Window window, int x, int y, int width, int height) {
    // Fails (BadMatch) for a rectangle that is not wholly on the screen.
    XImage* image = XGetImage(display, window, x, y, static_cast<unsigned>(width), static_cast<unsigned>(height),
                              AllPlanes, ZPixmap);
    if (image == nullptr) return {0, 0, {}};
    std::vector<Rgb> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const unsigned long p = XGetPixel(image, column, row);
            pixels[static_cast<size_t>(row) * width + column] =
                Rgb{static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)};
        }
    }
    XDestroyImage(image);
    return {width, height, std::move(pixels)};
}

// Frames counted from after the server has taken each event (awaitFrames syncs first), so that
// none presented before it counts.
template <typename SetDown>
void XSession::tap(SetDown setDown) {
    for (const bool down : {true, false}) {
        setDown(down);
        awaitFrames(framesHeld);
    }
}

void XSession::tapKey(unsigned long keysym) {
    tap([&](bool down) { setKey(keysym, down); });
}

void XSession::tapKeyWith(unsigned long modifier, unsigned long keysym) {
    setKey(modifier, true);
    tapKey(keysym);
    setKey(modifier, false);
}

Time XSession::setKey(unsigned long keysym, bool down) {
    // The property change goes first in the same batch, so its time is the key's to the millisecond.
    touchClock();
    XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, keysym), down ? True : False, 0);
    XFlush(display_);
    return clockTouched();
}

void XSession::setButton(bool down) {
    XTestFakeButtonEvent(display_, Button1, down ? True : False, 0);
    XFlush(display_);
}

void XSession::movePointer(Window window, int x, int y) {
    int rootX = 0, rootY = 0;
    Window child = 0;
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), x, y, &rootX, &rootY, &child);
    XTestFakeMotionEvent(display_, DefaultScreen(display_), rootX, rootY, 0);
    awaitFrames(framesHeld);
}

void XSession::click(Window window, int x, int y) {
    movePointer(window, x, y);
    tap([&](bool down) { setButton(down); });
}

void XSession::resize(Window window, int width, int height) {
    // At the screen's corner, so that the whole window stays on the screen and can be read.
    XMoveResizeWindow(display_, window, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height));
    XFlush(display_);
}

void XSession::focusElsewhere() {
    if (decoy_ == 0) {
        decoy_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 8, 8, 0, 0, 0);
        XMapWindow(display_, decoy_);
        XSync(display_, False);  // no window manager: mapped once the server has the request
    }
    XSetInputFocus(display_, decoy_, RevertToParent, CurrentTime);
    XFlush(display_);
}

void XSession::focus(Window window) {
    XRaiseWindow(display_, window);
    XSetInputFocus(display_, window, RevertToParent, CurrentTime);
    XSync(display_, False);
}

void XSession::requestClose(Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display_, window, False, NoEventMask, &event);
    XFlush(display_);
}

bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        if (condition()) return true;
        pause(std::chrono::milliseconds(20));
    }
    return condition();
}

void XSession::touchClock() {
    XChangeProperty(display_, clockWindow_, clock_, XA_INTEGER, 32, PropModeReplace, nullptr, 0);
}

Time XSession::clockTouched() {
    XEvent event;
    XWindowEvent(display_, clockWindow_, PropertyChangeMask, &event);
    return event.xproperty.time;
}

Time XSession::serverNow() {
    touchClock();
    return clockTouched();
}
