// One scripted session of the real program, run through any command that starts it (valgrind for
// scripts/memcheck.sh): the menu and its frame-rate counter, every game, the pause by P and by
// losing the focus, a game over in Snake, resizes, and the close request.
// Each step waits for what a player would see; the hold of every key and the patience of every
// wait suit a program slowed down many times.
// Usage: quillmoor_session PATIENCE_SECONDS HOLD_MS COMMAND...
#include <X11/keysym.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tests/x_driver/player.h"

namespace {

using namespace std::chrono_literals;

enum Entry { snake, tetromino, pills, bricks };

class Session {
public:
    Session(XSession& x, RunningProgram& program, std::chrono::milliseconds patience)
        : x_(x), program_(program), player_(x, program, patience), patience_(patience) {}

    void run() {
        step("the menu appears", [&] { return player_.waitForMenu(); });
        step("F shows the frame-rate counter", [&] { return toggleFrameRateCounter(true); });
        playSnakeToItsEnd();
        playAndPause(tetromino, [&] {
            for (const unsigned long key : {XK_space, XK_a, XK_d, XK_Left, XK_Right, XK_Down, XK_space}) x_.tapKey(key);
        });
        playAndPause(pills, [] {});
        playAndPause(bricks, [&] {
            x_.tapKey(XK_Left);
            x_.tapKey(XK_space);  // launch
            x_.tapKey(XK_Right);
        });
        resizeAndBack();
        step("F hides the frame-rate counter", [&] { return toggleFrameRateCounter(false); });
        close();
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

    void start(Entry entry) {
        const std::string name = std::to_string(static_cast<int>(entry));
        step("entry " + name + " selected", [&] { return player_.selectEntry(entry); });
        step("entry " + name + " started by Enter",
             [&] { return player_.tapUntil(XK_Return, [&] { return !player_.look().showsMenu(); }); });
    }

    void pauseAndResume() {
        step("P pauses", [&] { return player_.tapUntil(XK_p, [&] { return player_.look().showsPause(); }); });
        step("P resumes", [&] { return player_.tapUntil(XK_p, [&] { return !player_.look().showsPause(); }); });
        x_.focusElsewhere();
        step("losing the focus pauses", [&] { return player_.waitFor([&] { return player_.look().showsPause(); }); });
        x_.focus(player_.window());
        step("Escape resumes",
             [&] { return player_.tapUntil(XK_Escape, [&] { return !player_.look().showsPause(); }); });
    }

    void playAndPause(Entry entry, const std::function<void()>& play) {
        start(entry);
        play();
        pauseAndResume();
        step("back on the menu", [&] { return player_.backToMenu(); });
    }

    // Right, the snake's first step, takes it into the wall or an obstacle.
    void playSnakeToItsEnd() {
        start(snake);
        pauseAndResume();
        step("Snake ends against a wall",
             [&] { return player_.tapUntil(XK_Right, [&] { return player_.look().showsGameOver(); }); });
        step("Enter leaves the game-over screen",
             [&] { return player_.tapUntil(XK_Return, [&] { return player_.look().showsMenu(); }); });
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
        Session(x, program, patience).run();
    } catch (const std::exception& failure) {
        std::printf("session: FAILED: %s\n", failure.what());
        return 1;
    }
    std::printf("session: passed\n");
    return 0;
}
