// Plays scripted games of Bricks & Paddle with a paddle-following bot, seeded, at steady frame
// rates, with jitter and with hitches, and prints how often the ball's contacts with the bricks
// and the paddle go wrong. Then it puts single balls where one long frame matters. Every figure
// is counted from the game's record between frames, so it measures any version of the rules.
//
// Usage: bricks_report [--games N]   (N games per setting, 200 by default; 5 N single balls)
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "games/bricks/bricks.h"
#include "tests/bricks/bricks_fixture.h"
#include "tests/stand_in/raylib_stand_in.h"
#include "tools/bricks_report/fall_tally.h"
#include "tools/bricks_report/report_bot.h"
#include "tools/bricks_report/scenarios.h"
#include "tools/bricks_report/touch_tally.h"

namespace {

using namespace bricksReport;

struct Setting {
    const char* name;
    float frameTime;
    bool jitter;  // frame times spread as a busy machine hands them out around frameTime
    float hitch;  // 0: none; otherwise one in-play frame in hitchOneIn takes this long
};

constexpr Setting settings[] = {
    {"steady 1/144 s", 1.0f / 144, false, 0},
    {"1/144 s with jitter", 1.0f / 144, true, 0},
    {"steady 1/60 s", 1.0f / 60, false, 0},
    {"1/144 s, 0.1 s hitches", 1.0f / 144, false, 0.1f},
    {"1/144 s, 0.3 s hitches", 1.0f / 144, false, 0.3f},
    {"1/144 s, 0.5 s hitches", 1.0f / 144, false, 0.5f},
};
constexpr int64_t hitchOneIn = 144;  // about one hitch per second of play
constexpr float longestGame = 600;   // seconds of play; a game still going then is stopped

// As measured at a 144 fps target on a shared machine: most frames within a few per cent of the
// target, one in ten up to 12 ms, one in a hundred up to 15 ms.
float jitteredFrameTime(GameRandom& random) {
    const int64_t draw = random.intRange(0, 100);
    if (draw < 90) return uniform(random, 0.00694f, 0.0072f);
    if (draw < 99) return uniform(random, 0.0072f, 0.012f);
    return uniform(random, 0.012f, 0.015f);
}

struct SettingFigures {
    int64_t frames = 0;
    int games = 0, gamesStopped = 0;
    double secondsPlayed = 0;
    TouchFigures touches;
    FallFigures falls;
};

void playGame(const Setting& setting, uint64_t seed, SettingFigures& figures) {
    bricks::BricksState state = bricksTest::freshGame(seed);
    ReportBot bot(seed);
    GameRandom frameTimes;
    frameTimes.seed(~seed);
    TouchTally touches(figures.touches);
    FallTally falls(figures.falls);
    touches.beginGame(state);
    falls.beginGame();

    bool ended = false;
    while (!ended && state.time < longestGame) {
        float frameTime = setting.jitter ? jitteredFrameTime(frameTimes) : setting.frameTime;
        if (setting.hitch > 0 && state.launched && frameTimes.intRange(0, hitchOneIn) == 0) frameTime = setting.hitch;
        standIn::input().frameTime = frameTime;
        bot.chooseKeys(state);
        const bricks::BricksState before = state;
        ended = bricksTest::frame(state);
        touches.afterFrame(before, state, frameTime > hitchFrameTime);
        falls.afterFrame(before, state, frameTime);
        ++figures.frames;
    }
    ++figures.games;
    if (!ended) ++figures.gamesStopped;
    figures.secondsPlayed += state.time;
}

void printSetting(const Setting& setting, const SettingFigures& f) {
    std::printf("%s: %d games (%d stopped at %.0f s of play), %lld frames, %.0f s of play\n", setting.name, f.games,
                f.gamesStopped, static_cast<double>(longestGame), static_cast<long long>(f.frames), f.secondsPlayed);
    std::printf("  two-hit bricks destroyed by a single touch:      %s; of these, both points in one frame: %lld\n",
                f.touches.destroyedByOneTouch.text().c_str(), static_cast<long long>(f.touches.bothHitsInOneFrame));
    std::printf("  brick contacts after which the ball flies on:    %s", f.touches.flewStraightOn.text().c_str());
    if (setting.hitch > 0)
        std::printf("; begun in a hitch frame, not judged: %lld", static_cast<long long>(f.touches.begunInHitch));
    std::printf("\n");
    std::printf("  falls onto the paddle's top lost, steady frames: %s\n", f.falls.lostInSteadyFrames.text().c_str());
    if (setting.hitch > 0)
        std::printf("  falls onto the paddle's top lost, hitch frames:  %s\n", f.falls.lostAfterHitch.text().c_str());
    std::printf("  of those faster than %.0f px/s:                  %s\n", static_cast<double>(fastBallSpeed),
                f.falls.lostWhenFast.text().c_str());
}

int gamesFromArguments(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--games") == 0) {
        const int games = std::atoi(argv[2]);
        if (games > 0) return games;
    }
    if (argc == 1) return 200;
    std::fprintf(stderr, "usage: bricks_report [--games N]\n");
    std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
    const int games = gamesFromArguments(argc, argv);
    std::printf("Bricks & Paddle, scripted play: a paddle-following bot, game seeds 1 to %d in every setting\n", games);
    for (const Setting& setting : settings) {
        SettingFigures figures;
        for (int i = 1; i <= games; ++i) playGame(setting, static_cast<uint64_t>(i), figures);
        printSetting(setting, figures);
    }

    const int balls = 5 * games;
    const FastFallFigures fast = fastBallsAtSixtyFps(balls);
    std::printf("fast balls falling onto a still paddle at 1/60 s (%.0f to %.0f px/s), missed: %s\n",
                static_cast<double>(fast.slowest), static_cast<double>(fast.fastest), fast.missed.text().c_str());
    const RisingFigures rising = risingBallInHalfSecondFrame(balls);
    std::printf("a ball rising from just under the full wall, one 0.5 s frame (%.0f to %.0f px/s):\n",
                static_cast<double>(rising.slowest), static_cast<double>(rising.fastest));
    std::printf("  hits the bottom row, the first in its path:      %s\n", rising.firstRowHit.text().c_str());
    std::printf("  hits only a deeper row:                          %s\n", rising.deeperRowHitOnly.text().c_str());
    std::printf("  carried through the rows without a hit:          %s\n", rising.carriedThrough.text().c_str());
    return 0;
}
