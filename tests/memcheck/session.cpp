// One scripted session of the real program, run through any command that starts it (valgrind for
// scripts/memcheck.sh), for one game: the menu, the game played, and the close request. Snake's
// session also takes the frame-rate counter on and off, plays to the game-over screen and back to
// the menu, and resizes the window. Under valgrind a frame at the window's initial size takes about
// a second, and the shell pauses a game whose frame takes more than a quarter of one. So a game is
// played in a window of a few pixels, where frames are quick enough to play, and looked at in one
// large enough to read, where the game pauses itself on the first long frame; a pause seen there
// is answered with P when play goes on. Leaving a paused game for the menu would have to be done
// blind, so each game other than Snake has a session, and so a run of the program, of its own.
// Each look waits for what a player would see; every key is held for frames of the program's, and
// the patience of every wait suits the slowed program.
// Usage: quillmoor_session PATIENCE_SECONDS GAME COMMAND...   (GAME: 0 to 3, menu order)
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
    Session(XSession& x, RunningProgram& program, std::chrono::milliseconds patience)
        : x_(x), program_(program), player_(x, program, patience), patience_(patience) {}

    void run(Entry entry) {
        const auto intoAWall = [&] { x_.tapKey(XK_Right); };
        step("the menu appears", [&] { return player_.waitForMenu(); });
        switch (entry) {
            case snake:
                step("F shows the frame-rate counter", [&] { return toggleFrameRateCounter(true); });
                play(snake, "Snake", intoAWall, &CanvasShot::showsGameOver, "ended");
                step("Enter leaves the game-over screen",
                     [&] { return player_.tapUntil(XK_Return, [&] { return player_.look().showsMenu(); }); });
                resizeAndBack();
                step("F hides the frame-rate counter", [&] { return toggleFrameRateCounter(false); });
                break;
            case tetromino:
                play(
                    tetromino, "Tetromino Drop",
                    [&] {
                        for (const unsigned long key : {XK_space, XK_a, XK_Left, XK_d, XK_Right, XK_space, XK_p})
                            x_.tapKey(key);
                    },
                    &CanvasShot::showsPause, "played");
                break;
            case pills:
                play(
                    pills, "Pills & Viruses",
                    [&] {
                        std::this_thread::sleep_for(patience_ / 40);
                        x_.tapKey(XK_p);
                        x_.tapKey(XK_p);
                        x_.focusElsewhere();  // which pauses
                        std::this_thread::sleep_for(patience_ / 40);
                        x_.focus(player_.window());
                    },
                    &CanvasShot::showsPause, "played");
                break;
            case bricks:
                play(
                    bricks, "Bricks & Paddle",
                    [&] {
                        x_.tapKey(XK_space);  // launch
                        holdKey(XK_Left, patience_ / 20);
                        x_.tapKey(XK_Right);
                        x_.tapKey(XK_p);
                    },
                    &CanvasShot::showsPause, "played");
                break;
        }
        close();
    }

private:
    void step(const std::string& what, const std::function<bool()>& done) {
        const auto started = std::chrono::steady_clock::now();
        if (!done()) {
            const std::string picture = player_.keepPicture("session");
            throw std::runtime_error(what + " (the window then: " + picture + ")");
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::printf("session: %-52s %6.1f s\n", what.c_str(), seconds);
        std::fflush(stdout);
    }

    bool toggleFrameRateCounter(bool shown) {
        return player_.tapUntil(XK_f, [&] { return player_.look().showsFrameRateCounter() == shown; });
    }

    // A moment after the resize, so that no key lands in a long frame of the large window.
    void shrinkToPlay() {
        step("shrunk to play", [&] { return player_.resizeTo(playWidth, playHeight); });
        x_.focus(player_.window());
        std::this_thread::sleep_for(patience_ / 40);
    }
    // Large enough to read, once a frame has been drawn at that size.
    bool lookAt(const std::function<bool(const CanvasShot&)>& seen) {
        return player_.resizeTo(lookWidth, lookHeight) && player_.waitFor([&] {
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
        const std::string goal = name + " " + wantedName;
        for (int rounds = 1;; ++rounds) {
            shrinkToPlay();
            if (paused) x_.tapKey(XK_p);
            round();
            const bool seen = lookAt([&](const CanvasShot& now) { return wanted(now) || now.showsPause(); });
            if (seen && wanted(player_.look())) {
                std::printf("session: %-52s %6d rounds\n", goal.c_str(), rounds);
                return;
            }
            paused = seen;
            if (rounds == 12) step(goal, [] { return false; });
        }
    }

    void resizeTo(int width, int height, bool legible) {
        step("resized to " + std::to_string(width) + "x" + std::to_string(height), [&] {
            return player_.resizeTo(width, height) &&
                   (!legible || player_.waitFor([&] { return player_.look().showsMenu(); }));
        });
    }

    void resizeAndBack() {
        resizeTo(1000, 816, true);
        resizeTo(512, 1088, true);
        resizeTo(200, 120, false);
        std::this_thread::sleep_for(patience_ / 10);  // a few frames at that size
        resizeTo(lookWidth, lookHeight, true);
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
    if (argc < 4 || std::atoi(argv[2]) < snake || std::atoi(argv[2]) > bricks) {
        std::fprintf(stderr, "usage: %s PATIENCE_SECONDS GAME COMMAND...  (GAME: 0 to 3)\n", argv[0]);
        return 2;
    }
    const auto patience = std::chrono::milliseconds(static_cast<long>(std::atof(argv[1]) * 1000));
    try {
        XSession x;
        RunningProgram program(std::vector<std::string>(argv + 3, argv + argc));
        Session(x, program, patience).run(static_cast<Entry>(std::atoi(argv[2])));
    } catch (const std::exception& failure) {
        std::printf("session: FAILED: %s\n", failure.what());
        return 1;
    }
    std::printf("session: passed\n");
    return 0;
}
