#include "tests/x_driver/presented_frames.h"

#include <X11/extensions/Xdamage.h>
#include <poll.h>

#include <stdexcept>

PresentedFrames::PresentedFrames(Display* display) : display_(display) {
    int errorBase = 0;
    if (!XDamageQueryExtension(display_, &eventType_, &errorBase))
        throw std::runtime_error("the X server has no DAMAGE extension");
    eventType_ += XDamageNotify;
}

PresentedFrames::~PresentedFrames() { unwatch(); }

void PresentedFrames::watch(Window window) {
    unwatch();
    watched_ = window;
    damage_ = XDamageCreate(display_, watched_, XDamageReportRawRectangles);
    XSync(display_, False);
}

void PresentedFrames::unwatch() {
    if (damage_ != 0) XDamageDestroy(display_, damage_);
    damage_ = 0;
    watched_ = 0;
    forget();
}

std::optional<Time> PresentedFrames::next(std::chrono::steady_clock::time_point deadline) {
    for (;;) {
        XEvent event;
        // Reads what the connection has, then looks through the queue.
        while (XCheckTypedEvent(display_, eventType_, &event)) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            if (damage.drawable == watched_ && !damage.more) return damage.timestamp;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || watched_ == 0) return std::nullopt;
        XFlush(display_);
        pollfd fd{ConnectionNumber(display_), POLLIN, 0};
        poll(&fd, 1, static_cast<int>(left.count()));
    }
}

void PresentedFrames::forget() {
    XSync(display_, False);
    XEvent event;
    while (XCheckTypedEvent(display_, eventType_, &event)) {
    }
}
