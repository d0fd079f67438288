// Start-up and key latency of the collection beside the floor's, measured by turns. Times are
// the X server's: when it received the key press, and when it received the first frame whose
// pixels show the effect. Start-up begins when the program is spawned, on the driver's clock,
// which is tied to the server's by a property change read just before.
#include <X11/keysym.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "bench/pipeline/machine.h"
#include "bench/pipeline/modes.h"
#include "bench/pipeline/pictures.h"
#include "bench/pipeline/spread.h"
#include "bench/pipeline/subject.h"

namespace pipeline {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr double framePeriodMs = 1000.0 / 144;
constexpr double startUpGoal = 1.2;
constexpr milliseconds keyHeld{100};  // raylib samples keys once a frame
constexpr milliseconds betweenKeys{250};
constexpr milliseconds effectTimeout{1500};
constexpr int pressAttempts = 3;  // a press that shows nothing is counted as lost and made again

// The driver's clock on the server's, in milliseconds.
double serverOffsetMs(XSession& session) {
    const auto before = Clock::now();
    const Time server = session.serverNow();
    const auto after = Clock::now();
    const double mid =
        std::chrono::duration<double, std::milli>((before + (after - before) / 2).time_since_epoch()).count();
    return static_cast<double>(server) - mid;
}

double serverMs(Clock::time_point t, double offset) {
    return std::chrono::duration<double, std::milli>(t.time_since_epoch()).count() + offset;
}

// From a cause to the first frame that shows it.
struct Latency {
    double ms;
    int uncertain;  // as in FirstShown
};

// A fresh process of the program, from its spawn to its first frame that shows its picture.
std::optional<Latency> startUp(FrameWatch& watch, XSession& session, const Options& options, bool collection) {
    Subject program(collection ? "collection" : "floor", collection ? options.program : options.floor,
                    collection ? menuPicture : floorPicture, watch, session);
    const double offset = serverOffsetMs(session);
    const Clock::time_point spawned = Clock::now();
    const std::optional<FirstShown> first = program.start();
    if (!first) return std::nullopt;
    program.close();
    watch.unwatch();
    return Latency{static_cast<double>(first->serverMs) - serverMs(spawned, offset), first->uncertain};
}

// Presses the key and waits for the first frame whose `region` satisfies `shows`.
std::optional<Latency> keyLatency(FrameWatch& watch, XSession& session, unsigned long key, Region region,
                                  const std::function<bool(const Capture&)>& shows) {
    watch.forgetFrames();
    const Clock::time_point pressed = Clock::now();
    const Time at = session.setKey(key, true);
    const std::optional<FirstShown> first = watch.firstFrameShowing(region, shows, effectTimeout);
    std::this_thread::sleep_until(pressed + keyHeld);
    session.setKey(key, false);
    std::this_thread::sleep_for(betweenKeys);
    if (!first) return std::nullopt;
    return Latency{static_cast<double>(first->serverMs) - static_cast<double>(at), first->uncertain};
}

// One press on the program shown now, made again while it shows nothing. Down and Up move the
// menu's selection to the second entry and back; Down changes the floor's colour.
std::optional<Latency> pressAndSee(FrameWatch& watch, XSession& session, bool collection, bool& shown,
                                   int& lostPresses) {
    const bool want = !shown;
    const unsigned long key = collection && !want ? XK_Up : XK_Down;
    const Region region = collection ? CollectionScreens::secondEntry() : titleBand;
    const auto shows = [collection, want](const Capture& c) {
        if (collection) return CollectionScreens::secondEntrySelected(c) == want;
        return want ? showsFloorMarked(c) : showsFloorCanvas(c);
    };
    std::optional<Latency> effect;
    for (int attempt = 0; attempt < pressAttempts && !effect; ++attempt) {
        effect = keyLatency(watch, session, key, region, shows);
        lostPresses += !effect;
    }
    if (effect) shown = want;
    return effect;
}

void printRow(const char* what, const Spread& real, const Spread& floor, const std::string& verdict) {
    std::printf("| %s | %s | %s | %s |\n", what, real.text(1).c_str(), floor.text(1).c_str(), verdict.c_str());
}

}  // namespace

int measureLatency(const Options& options) {
    FrameWatch watch;
    XSession session;
    Spread realStart, floorStart, realKey, floorKey;
    int ambiguous = 0;  // measurements whose first frame may have been a later one

    for (int turn = 0; turn < options.repetitions; ++turn) {
        std::printf("start-up turn %d of %d, load average %s\n", turn + 1, options.repetitions, loadAverage().c_str());
        std::fflush(stdout);
        for (int which = 0; which < 2; ++which) {
            const bool collection = (which + turn) % 2 == 0;
            const std::optional<Latency> s = startUp(watch, session, options, collection);
            if (!s) {
                std::fprintf(stderr, "pipeline: %s showed no first frame\n",
                             collection ? "the collection" : "the floor");
                return 1;
            }
            (collection ? realStart : floorStart).add(s->ms);
            ambiguous += s->uncertain > 0;
        }
    }

    Subject real("collection", options.program, menuPicture, watch, session);
    Subject floor("floor", options.floor, floorPicture, watch, session);
    if (!real.start() || !floor.start()) {
        std::fprintf(stderr, "pipeline: the programs did not start and show their first frames\n");
        return 1;
    }
    floor.hold();
    bool secondSelected = false, marked = false;
    int lostPresses = 0;
    for (int turn = 0; turn < options.repetitions; ++turn) {
        std::printf("key turn %d of %d, load average %s\n", turn + 1, options.repetitions, loadAverage().c_str());
        std::fflush(stdout);
        for (int which = 0; which < 2; ++which) {
            const bool collection = (which + turn) % 2 == 0;
            Subject& subject = collection ? real : floor;
            subject.show();
            watch.countFrames(std::chrono::milliseconds(300));
            for (int press = 0; press < options.presses; ++press) {
                const std::optional<Latency> effect =
                    pressAndSee(watch, session, collection, collection ? secondSelected : marked, lostPresses);
                if (!effect) {
                    std::fprintf(stderr, "pipeline: key presses showed no effect on %s\n", subject.name().c_str());
                    return 1;
                }
                (collection ? realKey : floorKey).add(effect->ms);
                ambiguous += effect->uncertain > 0;
            }
            subject.hold();
        }
    }
    real.close();
    floor.close();

    const double startRatio = realStart.median() / floorStart.median();
    const double keyExtra = realKey.median() - floorKey.median();
    char verdict[160];
    std::printf("\n| ms | collection | floor | against the goal |\n|---|---|---|---|\n");
    std::snprintf(verdict, sizeof verdict, "%.2f× the floor (goal at most %.1f×): %s", startRatio, startUpGoal,
                  startRatio <= startUpGoal ? "met" : "missed");
    printRow("start-up to the first frame showing the menu", realStart, floorStart, verdict);
    std::snprintf(verdict, sizeof verdict, "%+.1f ms beside the floor (goal at most +%.1f ms, one frame): %s", keyExtra,
                  framePeriodMs, keyExtra <= framePeriodMs ? "met" : "missed");
    printRow("key press to the first frame showing its effect", realKey, floorKey, verdict);
    std::printf(
        "\nMedian (smallest–largest) of %d start-ups and %d key presses each. Measurements in which several frames "
        "arrived between "
        "two reads of the pixels, so that the time given is that of the earliest of them: %d. Key presses that "
        "showed nothing within %lld ms and were made again: %d.\n",
        options.repetitions, options.repetitions * options.presses, ambiguous,
        static_cast<long long>(effectTimeout.count()), lostPresses);
    std::printf("load average at the end: %s\n", loadAverage().c_str());
    return 0;
}

}  // namespace pipeline
