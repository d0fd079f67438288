/*
 * Drives the program with randomly drawn input through the X session, while signals to its process
 * id stop and continue it. Each call of act draws one kind of action by weight, counts it and
 * carries it out before returning, pauses included. Kinds, keys, positions and pauses all come
 * from one generator, so every draw shifts the ones after it. Actions that press a key or button,
 * take the focus or stop the process undo that before they return, so the next one starts from a
 * released state.
 */
#include "tests/soak/random_input.h"

#include <X11/keysym.h>
#include <signal.h>

#include <thread>

namespace {

// Every key the shell and the games read, and two that nothing reads.
constexpr unsigned long keys[] = {XK_Up, XK_Down, XK_Left, XK_Right, XK_Return, XK_space, XK_Escape,
                                  XK_p,  XK_f,    XK_a,    XK_d,     XK_x,      XK_Tab};
constexpr unsigned long heldKeys[] = {XK_Left, XK_Right, XK_Down, XK_Up, XK_space};
// Never Escape: the first key of a chord can bring the menu up before the second goes down.
constexpr unsigned long chordKeys[] = {XK_Up, XK_Down, XK_Left, XK_Right, XK_Return, XK_space, XK_p, XK_f, XK_a, XK_d};

// How often each kind of action comes, in the order of InputKind.
constexpr std::array<int, static_cast<size_t>(InputKind::Count)> weights = {40, 10, 5, 15, 10, 5, 5, 10};

void sleepFor(std::chrono::milliseconds time) { std::this_thread::sleep_for(time); }

}  // namespace

// The distribution yields an index into the weights, which is why their order must match
// InputKind.
RandomInput::RandomInput(XSession& x, Player& player, pid_t pid, unsigned seed)
    : x_(x), player_(player), pid_(pid), random_(seed), kinds_(weights.begin(), weights.end()) {}

int RandomInput::uniform(int from, int to) { return std::uniform_int_distribution<int>(from, to)(random_); }

std::chrono::milliseconds RandomInput::between(int fromMs, int toMs) {
    return std::chrono::milliseconds(uniform(fromMs, toMs));
}

template <size_t n>
unsigned long RandomInput::pick(const unsigned long (&from)[n]) {
    // The upper bound is n - 1 because the distribution includes both ends.
    return from[std::uniform_int_distribution<size_t>(0, n - 1)(random_)];
}

bool RandomInput::mayPress(unsigned long keysym) {
    if (keysym != XK_Escape) return true;
    // Long enough after the last input for the screen it led to to be drawn.
    x_.awaitFrames(XSession::framesHeld);
    return player_.seenAwayFromMenu();
}

void RandomInput::tap() {
    const unsigned long key = pick(keys);
    // A withheld tap also skips the two pause draws, so the rest of the sequence under the same
    // seed changes with it.
    if (!mayPress(key)) return;
    x_.setKey(key, true);
    sleepFor(between(20, 300));
    x_.setKey(key, false);
    sleepFor(between(10, 100));
}

void RandomInput::hold() {
    const unsigned long key = pick(heldKeys);
    x_.setKey(key, true);
    sleepFor(between(300, 1500));
    x_.setKey(key, false);
}

void RandomInput::chord() {
    // The picks are independent, so both can be the same key.
    const unsigned long first = pick(chordKeys), second = pick(chordKeys);
    x_.setKey(first, true);
    sleepFor(between(0, 100));
    x_.setKey(second, true);
    sleepFor(between(50, 300));
    // The first key goes up while the second is still down, so the program sees the two holds
    // overlap rather than nest.
    x_.setKey(first, false);
    sleepFor(between(0, 100));
    x_.setKey(second, false);
}

void RandomInput::move() {
    int width = 0, height = 0;
    x_.size(player_.window(), width, height);
    // Up to 20 pixels past each edge, so the pointer also leaves the window.
    x_.movePointer(player_.window(), uniform(-20, width + 20), uniform(-20, height + 20));
}

void RandomInput::click() {
    int width = 0, height = 0;
    x_.size(player_.window(), width, height);
    // The last pixel is width - 1, so a click stays inside. The range needs a window of at least
    // one pixel each way.
    x_.movePointer(player_.window(), uniform(0, width - 1), uniform(0, height - 1));
    x_.setButton(true);
    sleepFor(between(20, 250));
    x_.setButton(false);
}

void RandomInput::focusAway() {
    x_.focusElsewhere();
    sleepFor(between(100, 1500));
    x_.focus(player_.window());
}

void RandomInput::stall() {
    // SIGSTOP cannot be caught or ignored, so the process stands still until the SIGCONT below.
    kill(pid_, SIGSTOP);
    sleepFor(between(50, 2500));
    kill(pid_, SIGCONT);
    x_.awaitFrames(XSession::framesHeld);  // frames to catch up before anything is read
}

void RandomInput::act() {
    // The weights add up to 100, so a tap comes in 40 of 100 draws. There are eight weights, so
    // the index runs from 0 to 7 and Count is never drawn.
    const auto kind = static_cast<InputKind>(kinds_(random_));
    ++counts_[static_cast<size_t>(kind)];
    switch (kind) {
        case InputKind::Tap:
            tap();
            break;
        case InputKind::Hold:
            hold();
            break;
        case InputKind::Chord:
            chord();
            break;
        case InputKind::Move:
            move();
            break;
        case InputKind::Click:
            click();
            break;
        case InputKind::FocusAway:
            focusAway();
            break;
        case InputKind::Stall:
            stall();
            break;
        case InputKind::Idle:
            sleepFor(between(0, 500));
            break;
        case InputKind::Count:
            break;
    }
}

bool RandomInput::startGame(int index) {
    if (!player_.selectEntry(index)) return false;
    switch (uniform(0, 2)) {
        case 0:
            x_.tapKey(XK_Return);
            break;
        case 1:
            x_.tapKey(XK_space);
            break;
        default: {
            // The view is taken at the time of the click, since the window's size decides where
            // the entry lies.
            const CanvasView view = player_.view();
            const float middle = menuEntryTop(index) + menuEntryHeight / 2;
            x_.click(player_.window(), view.windowX(256), view.windowY(middle));
        }
    }
    return player_.waitFor([&] { return !player_.look().showsMenu(); });
}
