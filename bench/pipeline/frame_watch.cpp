/*
 * Turns the damage events of one watched window into frame times, frame counts and the first frame
 * that shows a given picture. Events wait in the queue of a single X connection that the methods
 * share, so what one method takes out, another no longer sees. A window has to be watched before
 * frames are awaited or pixels grabbed.
 */
#include "bench/pipeline/frame_watch.h"

#include <X11/extensions/Xdamage.h>
#include <poll.h>

#include <stdexcept>

namespace pipeline {
namespace {

using Clock = std::chrono::steady_clock;

// Xlib hands an event predicate a single pointer, so what firstFrameShowing matches against
// travels in one struct.
struct SerialBefore {
    int type;
    Window window;
    unsigned long serial;
};

Display* openDisplay() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) throw std::runtime_error("cannot open the X display named by DISPLAY");
    return display;
}

}  // namespace

FrameWatch::FrameWatch()
    : connection_(openDisplay()), display_(connection_.display()), frames_(&connection_.frames()) {}

void FrameWatch::noticeNewWindows() {
    XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
    // The round trip makes sure the server has the selection before this returns; otherwise a
    // program started next could map its window unnoticed.
    XSync(display_, False);
}

std::optional<Window> FrameWatch::watch(pid_t pid, XSession& windows, Milliseconds timeout) {
    unwatch();
    const auto deadline = Clock::now() + timeout;
    // A window mapped before noticeNewWindows took effect is found among the existing ones.
    std::optional<Window> found = windows.windowOf(pid);
    while (!found && waitForEvent(deadline)) {
        XEvent event;
        XNextEvent(display_, &event);
        // The event may be for another program's window, so it only prompts a new lookup by pid.
        if (event.type == MapNotify) found = windows.windowOf(pid);
    }
    if (found) watch(*found);
    return found;
}

void FrameWatch::watch(Window window) { frames_->watch(window); }

void FrameWatch::unwatch() { frames_->unwatch(); }

bool FrameWatch::waitForEvent(Clock::time_point deadline) {
    // Events may already sit in Xlib's queue, where poll on the socket would not see them, so the
    // queue is checked first, even when the deadline has passed. The loop checks again after poll,
    // as a wake-up need not bring an event.
    while (XPending(display_) == 0) {
        const auto left = std::chrono::duration_cast<Milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return false;
        pollfd fd{ConnectionNumber(display_), POLLIN, 0};
        poll(&fd, 1, static_cast<int>(left.count()));
    }
    return true;
}

std::optional<PresentedFrame> FrameWatch::nextFrame(Milliseconds timeout) {
    const std::optional<Time> presented = frames_->next(Clock::now() + timeout);
    if (!presented) return std::nullopt;
    return PresentedFrame{*presented};
}

void FrameWatch::forgetFrames() {
    // Brings in the events the server has sent so far, so that the loop below can drop them too.
    XSync(display_, False);
    while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
    }
}

int FrameWatch::countFrames(Clock::duration span) {
    forgetFrames();
    const auto end = Clock::now() + span;
    int frames = 0;
    // The cast cuts off fractions, so the extra millisecond keeps the last wait from being zero
    // and the loop from spinning: 2.7 ms left becomes a wait of 3.
    while (Clock::now() < end)
        if (nextFrame(std::chrono::duration_cast<Milliseconds>(end - Clock::now()) + Milliseconds(1))) ++frames;
    // Frames the server presented before the span ended but that are still on their way.
    XSync(display_, False);
    while (nextFrame(Milliseconds(0))) ++frames;
    return frames;
}

Capture FrameWatch::grab(Region region) {
    return captureOf(display_, frames_->watched(), region.x, region.y, region.width, region.height);
}

std::optional<FirstShown> FrameWatch::firstFrameShowing(Region region, const std::function<bool(const Capture&)>& shows,
                                                        Milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        // Worked out anew each round, so that frames that do not match cannot stretch the timeout.
        const auto left = std::chrono::duration_cast<Milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return std::nullopt;
        std::optional<PresentedFrame> frame = nextFrame(left);
        if (!frame) return std::nullopt;
        FirstShown candidate{frame->serverMs, 0};
        // The server answers requests in order, so the image shows exactly the frames whose
        // events it sent before it took the image: those with a serial below the image's request.
        const unsigned long imageRequest = NextRequest(display_);
        const Capture image = grab(region);
        SerialBefore before{frames_->eventType(), frames_->watched(), imageRequest};
        XEvent event;
        while (XCheckIfEvent(
            display_, &event,
            [](Display*, XEvent* e, XPointer arg) -> Bool {  // NOLINT(readability-non-const-parameter): Xlib's type
                const auto* b = reinterpret_cast<const SerialBefore*>(arg);
                const auto* d = reinterpret_cast<const XDamageNotifyEvent*>(e);
                // `more` is set on all but the last event of a batch, so a batch counts once. If
                // two further frames arrived before the image was taken, uncertain becomes 2: the
                // picture may have begun with any of the three.
                return e->type == b->type && d->drawable == b->window && !d->more && d->serial < b->serial;
            },
            reinterpret_cast<XPointer>(&before))) {
            ++candidate.uncertain;
        }
        if (shows(image)) return candidate;
    }
}

}  // namespace pipeline
