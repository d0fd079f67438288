// Watches the frames a program presents, from an X connection of its own (tests/x_driver's
// PresentedFrames counts them); reading the window's pixels right after a frame tells what that
// frame shows. Input goes through the driver's XSession.
#pragma once

#include <X11/Xlib.h>
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>

#include "tests/x_driver/x_connection.h"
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
    FrameWatch();  // connects to $DISPLAY; throws without DAMAGE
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

private:
    bool waitForEvent(std::chrono::steady_clock::time_point deadline);

    XConnection connection_;
    Display* display_;
    PresentedFrames* frames_;
};

}  // namespace pipeline
