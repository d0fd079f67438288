#include "tests/x_driver/presented_frames.h"

#include <X11/extensions/Xdamage.h>
#include <poll.h>

#include <stdexcept>

PresentedFrames::PresentedFrames(Display* display) : display_(display) {
    int errorBase = 0;
    if (!XDamageQueryExtension(display_, &eventType_, &errorBase))
        throw std::runtime_error("the X server has no DAMAGE extension");
    // The server assigns the extension's first event number at run time, so the notification's
    // number is known only from here on.
    eventType_ += XDamageNotify;
}

PresentedFrames::~PresentedFrames() { unwatch(); }

void PresentedFrames::watch(Window window) {
    unwatch();
    // A new program's window can have the XID of an ended one: what was heard of that one goes.
    XSync(display_, False);
    XEvent stale;
    while (XCheckWindowEvent(display_, window, StructureNotifyMask, &stale)) {
    }
    watched_ = window;
    gone_ = false;
    XSelectInput(display_, watched_, StructureNotifyMask);  // to hear when it goes
    damage_ = XDamageCreate(display_, watched_, XDamageReportRawRectangles);
    XSync(display_, False);
    // A window destroyed before now (its program ended unwatched) sends no event that says so.
    XWindowAttributes attributes{};
    gone_ = XGetWindowAttributes(display_, watched_, &attributes) == 0;
}

void PresentedFrames::unwatch() {
    if (damage_ != 0) {
        XDamageDestroy(display_, damage_);
        XSelectInput(display_, watched_, NoEventMask);
    }
    damage_ = 0;
    watched_ = 0;
    // With watched_ already zero, this drops only the damage events still queued.
    forget();
}

std::optional<Time> PresentedFrames::next(std::chrono::steady_clock::time_point deadline) {
    for (;;) {
        XEvent event;
        // Reads what the connection has, then looks through the queue.
        while (XCheckTypedEvent(display_, eventType_, &event)) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            // A frame put as three rectangles gives one time, that of the third.
            if (damage.drawable == watched_ && !damage.more) return damage.timestamp;
        }
        // A window unmapped or destroyed (the program ended) presents nothing more.
        while (!gone_ && XCheckWindowEvent(display_, watched_, StructureNotifyMask, &event))
            gone_ = event.type == UnmapNotify || event.type == DestroyNotify;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        // Checked after the queue, so a frame that has already arrived is returned even when the
        // deadline has passed.
        if (left.count() <= 0 || watched_ == 0 || gone_) return std::nullopt;
        XFlush(display_);
        pollfd fd{ConnectionNumber(display_), POLLIN, 0};
        // Any traffic on the connection ends the sleep, and the loop then looks again with the
        // time that is left.
        poll(&fd, 1, static_cast<int>(left.count()));
    }
}

void PresentedFrames::forget() {
    XSync(display_, False);
    XEvent event;
    while (XCheckTypedEvent(display_, eventType_, &event)) {
    }
    while (watched_ != 0 && !gone_ && XCheckWindowEvent(display_, watched_, StructureNotifyMask, &event))
        gone_ = event.type == UnmapNotify || event.type == DestroyNotify;
}
