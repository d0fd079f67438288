// A driver's own connection to the X server, with the frames of a window counted over it. Xlib's
// errors do not abort the driver: a window that goes away between two requests is an answer.
#pragma once

#include <X11/Xlib.h>

#include "tests/x_driver/presented_frames.h"

class XConnection {
public:
    // Takes over an open display; throws, having closed it, when the server has no DAMAGE.
    explicit XConnection(Display* display);
    XConnection(const XConnection&) = delete;
    XConnection& operator=(const XConnection&) = delete;

    Display* display() const { return open_.display; }
    PresentedFrames& frames() { return frames_; }

private:
    // Declared first, so that it closes the display after the frames are done with it.
    struct OpenDisplay {
        explicit OpenDisplay(Display* open) : display(open) {}
        ~OpenDisplay();
        OpenDisplay(const OpenDisplay&) = delete;
        OpenDisplay& operator=(const OpenDisplay&) = delete;
        Display* display;
    };
    OpenDisplay open_;
    PresentedFrames frames_;
};
