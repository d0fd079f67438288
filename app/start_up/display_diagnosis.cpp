/*
 * Finds the reason by elimination, returning at the first test that fails: the environment
 * variables, then a connection to the named display, then its GLX extension. If all pass, the
 * OpenGL window itself is named as the cause.
 */
#include "app/start_up/display_diagnosis.h"

#include <X11/Xlib.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

constexpr int openAttempts = 10;
constexpr auto betweenAttempts = std::chrono::milliseconds(50);

// A server whose last client has just left (raylib's own connection) resets, and refuses
// connections for a moment while it does.
Display* openDisplay(const char* name) {
    // A refused attempt is followed by a 50 ms wait, except the tenth, whose null goes to the
    // caller: nine waits at most, about 450 ms in all.
    for (int attempt = 1;; ++attempt) {
        Display* display = XOpenDisplay(name);
        if (display != nullptr || attempt == openAttempts) return display;
        std::this_thread::sleep_for(betweenAttempts);
    }
}

bool isSet(const char* value) { return value != nullptr && *value != '\0'; }

}  // namespace

std::string whyNoWindow() {
    const char* name = std::getenv("DISPLAY");
    // Tested before the plain unset case below, which would otherwise catch Wayland sessions too
    // and lose the advice about Xwayland.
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
