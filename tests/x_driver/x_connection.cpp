/*
 * Sets a process-wide Xlib error handler that returns instead of exiting, before frames_ first
 * uses the display.
 */
#include "tests/x_driver/x_connection.h"

namespace {

Display* answeringErrors(Display* display) {
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    return display;
}

}  // namespace

XConnection::XConnection(Display* display) : open_(answeringErrors(display)), frames_(display) {}

XConnection::OpenDisplay::~OpenDisplay() { XCloseDisplay(display); }
