// Watches the frames a program presents, from an X connection of its own. Under Xvfb every
// presented frame reaches the server as one image put into the program's window, which the
// DAMAGE extension reports as one event with the server's time; reading the window's pixels
// right after such an event tells what that frame shows.
#pragma once

#include <X11/Xlib.h>
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>

#include "tests/x_driver/x_session.h"

namespace pipeline {

using Milliseconds = std::chrono::milliseconds;

struct PresentedFrame {
    Time serverMs;  // the X server's clock when the image arrived
};

// A region of the window, in window pixels.
struct Region {
    int x, y, width, height;
};

// What a check of the first frame showing something found.
struct FirstShown {
    Time serverMs;  // of the earliest frame the check can name
    int uncertain;  // frames that came with it and might have been the first instead: 0 when exact
};

class FrameWatch {
public:
    FrameWatch();  // connects to $DISPLAY; throws without DAMAGE or XTEST
    ~FrameWatch();
    FrameWatch(const FrameWatch&) = delete;
    FrameWatch& operator=(const FrameWatch&) = delete;

    // From now on, windows mapped on the screen are seen; call before starting the program.
    void noticeNewWindows();
    // The program's mapped top-level window, as `windows` finds it once it is mapped, watched
    // from the moment it was found.
    std::optional<Window> watch(pid_t pid, XSession& windows, Milliseconds timeout);
    void watch(Window window);  // one found before
    void unwatch();

    std::optional<PresentedFrame> nextFrame(Milliseconds timeout);
    // Drops every frame presented up to now.
    void forgetFrames();
    // Counts frames presented while `span` passes.
    int countFrames(std::chrono::steady_clock::duration span);

    // The first frame from now on whose pixels in `region` satisfy `shows`.
    std::optional<FirstShown> firstFrameShowing(Region region, const std::function<bool(const Capture&)>& shows,
                                                Milliseconds timeout);
    Capture grab(Region region);

    // The server's clock, read through a property change on a window of ours.
    Time serverNow();
    // A key pressed through XTEST; returns the server's time of the press.
    Time pressKey(unsigned long keysym);
    void releaseKey(unsigned long keysym);
    void raiseAndFocus(Window window);

private:
    bool waitForEvent(std::chrono::steady_clock::time_point deadline);
    void touchClock();    // a property change on our window, not yet sent
    Time clockTouched();  // the server's time of that change, once it comes back

    Display* display_;
    int damageEvent_ = 0;
    Window own_ = 0;  // for reading the server's clock
    Atom clock_ = 0;  // the property changed on it
    Window watched_ = 0;
    unsigned long damage_ = 0;
};

}  // namespace pipeline
