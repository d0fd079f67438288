// One scripted session of the real program, run through any command that starts it (valgrind for
// scripts/memcheck.sh): the menu and its frame-rate counter, every game played, three of them to
// their end, the pause by P, by losing the focus and by a long frame, resizes, and the close
// request. Under valgrind a frame at the window's initial size takes about a second, and the shell
// pauses a game whose frame takes more than a quarter of one. So the games are played in a window
// of a few pixels, where frames are quick enough to play, and looked at in a window large enough
// to read, where a game pauses itself on the first long frame; a pause seen there is answered
// with P when play goes on. Each look waits for what a player would see; the hold of every key
// and the patience of every wait suit the slowed program.
// Usage: quillmoor_session PATIENCE_SECONDS HOLD_MS COMMAND...
#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tests/x_driver/player.h"

namespace {

using namespace std::chrono_literals;

enum Entry { snake, tetromino, pills, bricks };
constexpr int lookWidth = 768, lookHeight = 816;  // the initial size
constexpr int playWidth = 64, playHeight = 68;

class Session {
public:
    Session(XSession& x, RunningProgram& program, std::chrono::milliseconds patience, std::chrono::milliseconds hold)
        : x_(x), program_(program), player_(x, program, patience), patience_(patience), hold_(hold) {}

    void run() {
        step("the menu appears", [&] { return player_.waitForMenu(); });
        step("F shows the frame-rate counter", [&] { return toggleFrameRateCounter(true); });
        playToTheEnd(snake, "Snake", [&] { x_.tapKey(XK_Right); });  // into the wall or an obstacle
        playToTheEnd(tetromino, "Tetromino Drop", [&] {
            for (const unsigned long key : {XK_a, XK_Left, XK_d, XK_Right}) x_.tapKey(key);
            for (int drop = 0; drop < 8; ++drop) x_.tapKey(XK_space);  // the pile grows in the middle
        });
        playToTheEnd(bricks, "Bricks & Paddle", [&] {
            x_.tapKey(XK_space);  // launch, then keep the paddle out of the ball's way
            holdKey(XK_Left, patience_ / 20);
            std::this_thread::sleep_for(patience_ / 20);
        });
        resizeAndBack();
        step("F hides the frame-rate counter", [&] { return toggleFrameRateCounter(false); });
        playPills();
        close();  // from the pause
    }

private:
    void step(const std::string& what, const std::function<bool()>& done) {
        const auto started = std::chrono::steady_clock::now();
        if (!done()) {
            const std::string picture = "/tmp/quillmoor-session-" + std::to_string(program_.pid()) + ".ppm";
            if (player_.running()) x_.capture(player_.window()).saveAsPpm(picture);
            throw std::runtime_error(what + " (the window then: " + picture + ")");
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::printf("session: %-52s %6.1f s\n", what.c_str(), seconds);
        std::fflush(stdout);
    }

    bool frameRateCounterShown() {
        const CanvasShot seen = player_.look();
        return seen.count(16, 2, 200, 20, background) < seen.area(16, 2, 200, 20) - 20;
    }
    bool toggleFrameRateCounter(bool shown) {
        return player_.tapUntil(XK_f, [&] { return frameRateCounterShown() == shown; });
    }

    bool resized(int width, int height) {
        x_.resize(player_.window(), width, height);
        return player_.waitFor([&] {
            int w = 0, h = 0;
            x_.size(player_.window(), w, h);
            return w == width && h == height;
        });
    }
    // A moment after the resize, so that no key lands in a long frame of the large window.
    void shrinkToPlay() {
        step("shrunk to play", [&] { return resized(playWidth, playHeight); });
        x_.focus(player_.window());
        x_.setHold(std::max(hold_ / 6, std::chrono::milliseconds(100)));  // frames are short here
        std::this_thread::sleep_for(patience_ / 40);
    }
    // Large enough to read, once a frame has been drawn at that size.
    bool lookAt(const std::function<bool(const CanvasShot&)>& seen) {
        x_.setHold(hold_);
        return resized(lookWidth, lookHeight) && player_.waitFor([&] {
            const CanvasShot now = player_.look();
            return now.legible() && seen(now);
        });
    }
    void holdKey(unsigned long keysym, std::chrono::milliseconds time) {
        x_.setKey(keysym, true);
        std::this_thread::sleep_for(time);
        x_.setKey(keysym, false);
    }

    // On the menu: the game starts, then rounds of blind play, each looked at, until the large
    // window shows what is wanted.
    void play(Entry entry, const std::string& name, const std::function<void()>& round,
              const std::function<bool(const CanvasShot&)>& wanted, const std::string& wantedName) {
        step(name + " selected", [&] { return player_.selectEntry(entry); });
        step(name + " started by Enter",
             [&] { return player_.tapUntil(XK_Return, [&] { return !player_.look().showsMenu(); }); });
        bool paused = ::waitFor([&] { return player_.look().showsPause(); }, patience_ / 10);
        for (int rounds = 1;; ++rounds) {
            shrinkToPlay();
            if (paused) x_.tapKey(XK_p);
            round();
            const bool seen = lookAt([&](const CanvasShot& now) { return wanted(now) || now.showsPause(); });
            if (seen && wanted(player_.look())) {
                std::printf("session: %-52s %6d rounds\n", (name + " " + wantedName).c_str(), rounds);
                return;
            }
            paused = seen;
            if (rounds == 12) step(name + " " + wantedName, [] { return false; });
        }
    }

    void playToTheEnd(Entry entry, const std::string& name, const std::function<void()>& round) {
        play(
            entry, name, round, [](const CanvasShot& now) { return now.showsGameOver(); }, "ended");
        step("Enter leaves the game-over screen",
             [&] { return player_.tapUntil(XK_Return, [&] { return player_.look().showsMenu(); }); });
    }

    // The placeholder counts time; P, and then the focus going away, pause it.
    void playPills() {
        play(
            pills, "Pills & Viruses",
            [&] {
                std::this_thread::sleep_for(patience_ / 40);
                x_.tapKey(XK_p);
                x_.tapKey(XK_p);
                x_.focusElsewhere();
                std::this_thread::sleep_for(patience_ / 40);
                x_.focus(player_.window());
            },
            [](const CanvasShot& now) { return now.showsPause(); }, "paused");
    }

    void resizeTo(int width, int height, bool legible) {
        x_.resize(player_.window(), width, height);
        step("resized to " + std::to_string(width) + "x" + std::to_string(height), [&] {
            return player_.waitFor([&] {
                int w = 0, h = 0;
                x_.size(player_.window(), w, h);
                return w == width && h == height && (!legible || player_.look().showsMenu());
            });
        });
    }

    void resizeAndBack() {
        resizeTo(1000, 816, true);
        resizeTo(512, 1088, true);
        resizeTo(200, 120, false);
        std::this_thread::sleep_for(patience_ / 10);  // a few frames at that size
        resizeTo(768, 816, true);
    }

    void close() {
        x_.requestClose(player_.window());
        std::optional<int> status;
        step("the close request ends it", [&] {
            status = program_.waitForExit(patience_ * 3);  // valgrind's leak search comes on top
            return status.has_value();
        });
        std::printf("session: the program ended with status %d\n", *status);
        if (*status != 0) throw std::runtime_error("status " + std::to_string(*status) + " at the end");
    }

    XSession& x_;
    RunningProgram& program_;
    Player player_;
    std::chrono::milliseconds patience_;
    std::chrono::milliseconds hold_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s PATIENCE_SECONDS HOLD_MS COMMAND...\n", argv[0]);
        return 2;
    }
    const auto patience = std::chrono::milliseconds(static_cast<long>(std::atof(argv[1]) * 1000));
    const auto hold = std::chrono::milliseconds(std::atol(argv[2]));
    try {
        XSession x;
        x.setHold(hold);
        RunningProgram program(std::vector<std::string>(argv + 3, argv + argc));
        Session(x, program, patience, hold).run();
    } catch (const std::exception& failure) {
        std::printf("session: FAILED: %s\n", failure.what());
        return 1;
    }
    std::printf("session: passed\n");
    return 0;
}
