// Runs of random play: seeded frames of random input, each followed by the rules that must
// always hold. A run is reproducible from its seed alone, so a broken rule is reported with its
// seed, its frame, the input of the last frames before it and the command that replays it.
//
// How much is played, from the environment:
//   QUILLMOOR_RANDOM_FRAMES=N  frames per test in all (500000 when not set), in runs of 50000
//                              frames seeded 1, 2, 3, ...
//   QUILLMOOR_RANDOM_SEED=S    only the run of seed S, of 50000 frames or QUILLMOOR_RANDOM_FRAMES
//
// Every frame also has to end within two seconds of processor time; one that does not is
// reported from a watchdog thread with its seed, and the test program stops.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "tests/random_play/random_stand_in_input.h"
#include "tests/stand_in/raylib_stand_in.h"

namespace randomPlay {

// The rules checked after one frame; the first one that does not hold is kept with its details.
class Invariants {
public:
    void expect(bool holds, const char* format, ...) __attribute__((format(printf, 3, 4)));
    bool held() const { return broken_.empty(); }
    const std::string& broken() const { return broken_; }

private:
    std::string broken_;
};

class RandomRun {
public:
    RandomRun(uint64_t seed, long frames);

    RandomStandInInput& input() { return input_; }
    uint64_t seed() const { return seed_; }
    long frame() const { return frame_; }
    long games() const { return games_; }
    bool playing() const { return frame_ < frames_ && failure_.empty(); }
    const std::string& failure() const { return failure_; }

    // A new game begins with the coming frame; returns a seed for it.
    uint64_t beginGame();
    // The input of the coming frame is set: it is kept for the report and the frame's clock runs.
    void frameReady();
    // The frame has run and these are its rules; its key edges end and the run goes on with the
    // next frame.
    void frameDone(const Invariants& rules);

private:
    std::string describeRecentFrames() const;

    static constexpr size_t recentCount = 8;
    uint64_t seed_;
    long frames_;
    long frame_ = 0;
    long games_ = 0;
    long gameStartFrame_ = 0;
    RandomStandInInput input_;
    std::array<standIn::Input, recentCount> recent_{};
    std::string replay_;
    std::string failure_;
};

// One frame of a game whose input is set: update, then draw into a fresh drawing log. Returns
// what update returned.
template <typename State>
bool playGameFrame(RandomRun& run, State& state, bool (*update)(State&), void (*draw)(const State&)) {
    run.frameReady();
    const bool ended = update(state);
    standIn::clearLog();
    draw(state);
    return ended;
}

struct PlayTotals {
    long runs = 0;
    long frames = 0;
    long games = 0;
    long failedRuns = 0;
};

// Plays every run that the environment asks for (500000 frames in all when it asks nothing) and
// reports each run that broke a rule as a test failure. Prints what was played.
PlayTotals playAllRuns(const char* what, const std::function<void(RandomRun&)>& playRun);

}  // namespace randomPlay
