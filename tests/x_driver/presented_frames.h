// The frames a window presents, seen from an X connection. Under Xvfb every presented frame
// reaches the server as one image put into the window, which the DAMAGE extension reports as
// rectangles with the server's time, the last rectangle of one put marked as such. Counting them
// lets a driver wait for the program itself rather than for the clock: a key held for two frames
// is seen however slow those frames are.
#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <optional>

class PresentedFrames {
public:
    explicit PresentedFrames(Display* display);  // throws when the server has no DAMAGE
    ~PresentedFrames();
    PresentedFrames(const PresentedFrames&) = delete;
    PresentedFrames& operator=(const PresentedFrames&) = delete;

    void watch(Window window);  // counts its frames from now on
    void unwatch();
    Window watched() const { return watched_; }
    int eventType() const { return eventType_; }  // of the DAMAGE notifications

    // The server's time of the next frame the watched window presents, or nullopt when none came
    // by the deadline or the window has gone (unmapped or destroyed: the program ended). Events of
    // other kinds stay queued for their readers.
    std::optional<Time> next(std::chrono::steady_clock::time_point deadline);
    // Drops the frames presented up to now.
    void forget();

private:
    Display* display_;
    int eventType_ = 0;
    Window watched_ = 0;
    bool gone_ = false;
    unsigned long damage_ = 0;
};
