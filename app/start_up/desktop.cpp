#include "app/start_up/desktop.h"

#include <GLFW/glfw3.h>
#define GLFW_EXPOSE_NATIVE_X11
#include <GLFW/glfw3native.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "app/start_up/x_display.h"

namespace {

using Clock = std::chrono::steady_clock;

// A window manager frames and places a window in a burst of requests once it maps it: the
// window is taken as settled when neither its place nor its frame has changed for this long.
constexpr auto settledAfter = std::chrono::milliseconds(100);
// One that never publishes the frame (weston) is given this long to do so.
constexpr auto frameAwaitedFor = std::chrono::milliseconds(500);
// And whatever it does, the window is fitted, or left, by then.
constexpr auto decidedBy = std::chrono::seconds(1);

// The program's own X connection, from the desktop's reading until the shown window is decided on.
struct Watch {
    Display* display = nullptr;
    Desktop desktop{};
    ScreenPoint asked{};
    Clock::time_point shownAt, changedAt;
    ScreenArea content{};
    std::optional<FrameExtents> frame;
    bool started = false;
};

Watch watch;

void endWatch() {
    if (watch.display != nullptr) XCloseDisplay(watch.display);
    watch.display = nullptr;
}

constexpr int openAttempts = 10;
constexpr auto betweenAttempts = std::chrono::milliseconds(50);

// A server whose last client has just left (raylib's own connection) resets, and refuses
// connections for a moment while it does.
Display* openDisplay(const char* name) {
    for (int attempt = 1;; ++attempt) {
        Display* display = XOpenDisplay(name);
        if (display != nullptr || attempt == openAttempts) return display;
        std::this_thread::sleep_for(betweenAttempts);
    }
}

bool isSet(const char* value) { return value != nullptr && *value != '\0'; }

}  // namespace

std::optional<Desktop> readDesktop() {
    std::optional<Desktop> desktop;
    if (glfwInit() == GLFW_TRUE) {
        if (GLFWmonitor* monitor = glfwGetPrimaryMonitor(); monitor != nullptr) {
            ScreenArea area{0, 0, 0, 0};
            glfwGetMonitorWorkarea(monitor, &area.x, &area.y, &area.width, &area.height);
            endWatch();
            watch.display = XOpenDisplay(nullptr);
            const std::optional<FrameExtents> frame =
                watch.display != nullptr ? frameBeforeShowing(watch.display) : std::nullopt;
            desktop = Desktop{area, frame.value_or(FrameExtents{0, 0, 0, 0})};
        }
    }
    // raylib reads GLFW's last error to tell whether its window is ready: none of these may linger.
    glfwGetError(nullptr);
    return desktop;
}

WindowPlace windowForThisDesktop() {
    const std::optional<Desktop> desktop = readDesktop();
    if (!desktop) return unfittedWindow;
    const WindowPlace place = fitWindow(*desktop);
    watch.desktop = *desktop;
    watch.asked = *place.at;
    return place;
}

void fitShownWindow() {
    if (watch.display == nullptr) return;
    // raylib's window is the one whose GL context is current.
    GLFWwindow* raylibsWindow = glfwGetCurrentContext();
    const std::optional<ScreenArea> content =
        raylibsWindow != nullptr ? contentOnScreen(watch.display, glfwGetX11Window(raylibsWindow)) : std::nullopt;
    if (!content) {
        endWatch();
        return;
    }
    const std::optional<FrameExtents> frame = publishedFrame(watch.display, glfwGetX11Window(raylibsWindow));
    const Clock::time_point now = Clock::now();
    if (!watch.started) {
        watch.started = true;
        watch.shownAt = watch.changedAt = now;
    } else if (*content != watch.content || frame != watch.frame) {
        watch.changedAt = now;
    }
    watch.content = *content;
    watch.frame = frame;
    const bool settled = now - watch.changedAt >= settledAfter && (frame || now - watch.shownAt >= frameAwaitedFor);
    if (!settled && now - watch.shownAt < decidedBy) return;
    Desktop shown = watch.desktop;
    if (frame) shown.frame = *frame;
    if (const std::optional<WindowPlace> place = refitShownWindow(ShownWindow{shown, *content, watch.asked})) {
        glfwSetWindowSize(raylibsWindow, place->width, place->height);
        glfwSetWindowPos(raylibsWindow, place->at->x, place->at->y);
    }
    endWatch();
}

std::string whyNoWindow() {
    const char* name = std::getenv("DISPLAY");
    if (!isSet(name) && isSet(std::getenv("WAYLAND_DISPLAY")))
        return "DISPLAY is empty or not set in a Wayland session: the program runs there through Xwayland, which sets "
               "DISPLAY; install the xwayland package, or turn Xwayland on in the desktop's settings, and log in again";
    if (!isSet(name)) return "DISPLAY is empty or not set; it must name a running X11 display";
    const std::string quoted = std::string("the X11 display \"") + name + "\"";
    Display* display = openDisplay(name);
    if (display == nullptr)
        return quoted + " named by DISPLAY cannot be reached: it is not running or refuses this user";
    int opcode = 0, firstEvent = 0, firstError = 0;
    const bool hasGlx = XQueryExtension(display, "GLX", &opcode, &firstEvent, &firstError);
    XCloseDisplay(display);
    if (!hasGlx) return quoted + " offers no OpenGL: it lacks the GLX extension";
    return quoted + " offers GLX, but no OpenGL 3.3 window could be made on it; raylib's log says more";
}
