/*
 * Tries the display by opening it and closing it at once, so the answer describes the moment of
 * the call and leaves no connection behind.
 */
#include "tests/x_driver/display_check.h"

#include <X11/Xlib.h>

#include <cstdlib>

std::optional<std::string> whyNoXDisplay() {
    const char* name = std::getenv("DISPLAY");
    if (name == nullptr || *name == '\0') {
        return "no X display: DISPLAY is not set (scripts/test.sh starts an Xvfb for these)";
    }
    Display* display = XOpenDisplay(name);
    if (display == nullptr) return std::string("no X display: \"") + name + "\" named by DISPLAY cannot be opened";
    XCloseDisplay(display);
    return std::nullopt;
}
