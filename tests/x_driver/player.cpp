#include "tests/x_driver/player.h"

#include <X11/keysym.h>

#include <algorithm>

Player::Player(XSession& x, RunningProgram& program, std::chrono::milliseconds patience)
    : x_(x), program_(program), patience_(patience) {}

bool Player::waitForMenu() {
    // No frames to count before there is a window: the start is waited for on the wall clock.
    if (!::waitFor(
            [&] {
                const std::optional<Window> found = x_.windowOf(program_.pid());
                if (found) window_ = *found;
                return found.has_value();
            },
            patience_))
        return false;
    x_.watchFrames(window_);
    return waitFor([&] { return look().showsMenu(); });
}

CanvasView Player::view() {
    int width = 0, height = 0;
    x_.size(window_, width, height);
    return CanvasView::ofWindow(width, height);
}

CanvasShot Player::look() {
    const CanvasView current = view();
    return {x_.capture(window_), current};
}

bool Player::running() { return !program_.waitForExit(std::chrono::milliseconds(0)); }

bool Player::waitFor(const std::function<bool()>& condition) { return x_.waitFor(condition, patience_); }

bool Player::tapUntil(unsigned long keysym, const std::function<bool()>& condition) {
    for (int tap = 0; tap < 3; ++tap) {
        x_.tapKey(keysym);
        if (x_.waitFor(condition, patience_ / 3)) return true;
    }
    return false;
}

bool Player::seenAwayFromMenu() {
    // A moment of the program's time: a screen on its way to the menu is past by then.
    const auto moment = std::max(patience_ / 50, std::chrono::milliseconds(60));
    for (int look = 0; look < 2; ++look) {
        if (look > 0) x_.letRun(moment);
        const CanvasShot seen = this->look();
        if (!seen.legible() || seen.showsMenu()) return false;
    }
    return true;
}

bool Player::backToMenu() {
    x_.focus(window_);
    if (!waitFor([&] { return look().legible(); })) return false;
    unsigned long key = XK_Escape;
    bool keyChangedNothing = false;
    for (int step = 0; step < 6 && running() && seenAwayFromMenu(); ++step) {
        const CanvasShot seen = look();
        const bool over = seen.showsGameOver(), paused = seen.showsPause();
        // Enter never ends the program, so it is the key to try on a screen that Escape leaves as it
        // is. On loaded cores a game can seem to ignore Escape: a frame over a quarter second
        // pauses it before the Escape arrives, which then resumes it, before the pause is ever
        // seen. So after an Enter that changed nothing Escape is tried again.
        key = over || (keyChangedNothing && key == XK_Escape) ? XK_Return : XK_Escape;
        x_.tapKey(key);
        keyChangedNothing = !waitFor([&] {
            const CanvasShot now = look();
            return now.showsMenu() || now.showsGameOver() != over || now.showsPause() != paused;
        });
    }
    const CanvasShot last = look();
    return running() && last.legible() && last.showsMenu();
}

bool Player::selectEntry(int index) {
    for (int step = 0; step < 2 * menuEntryCount; ++step) {
        const int selected = look().selectedEntry();
        if (selected == index) return true;
        tapUntil(XK_Down, [&] { return look().selectedEntry() != selected; });
    }
    return false;
}

bool Player::resizeTo(int width, int height) {
    x_.resize(window_, width, height);
    const bool taken = waitFor([&] {
        int w = 0, h = 0;
        x_.size(window_, w, h);
        return w == width && h == height;
    });
    // Until then the window may still show a frame laid out for the old size, which read with the
    // new size's letterbox can pass for another screen: the menu taken for a game, and Escape
    // pressed to leave it, ends the program.
    return taken && x_.awaitFrames(framesToRedraw);
}

bool Player::answersInput() {
    if (!backToMenu()) return false;
    const int next = (look().selectedEntry() + 1) % menuEntryCount;
    return tapUntil(XK_Down, [&] { return look().selectedEntry() == next; });
}

std::string Player::keepPicture(const std::string& who) {
    std::string path = "/tmp/quillmoor-" + who + "-" + std::to_string(program_.pid()) + ".ppm";
    if (running()) x_.capture(window_).saveAsPpm(path);
    return path;
}
