// Seeded random input for the raylib stand-in: frame times drawn from a fixed mix, and keys
// pressed, held and released the way a restless player would. Everything follows from the seed.
#pragma once

#include <cstdint>
#include <span>

#include "util/game_random.h"

namespace randomPlay {

// How a player treats one key: the chance per frame to press it while it is up, and to let it
// go while it is down. A key that is neither pressed nor let go stays held.
struct KeyHabit {
    int key;
    double pressChance;
    double releaseChance;
};

class RandomStandInInput {
public:
    explicit RandomStandInInput(uint64_t seed);

    uint64_t next();
    double uniform();  // in [0, 1)
    bool chance(double p);
    float between(float lo, float hi);
    int below(int n);  // in [0, n)

    // 0, 1e-6, 1/144 or 1/60 s, a hitch of 0.1 to 0.5 s or a stall of 2 to 30 s. Without hitches
    // and stalls a game can last long enough to reach what only long games reach.
    float frameTime(bool withHitches = true);

    // Presses, holds and releases the keys on the stand-in for the coming frame.
    void playKeys(std::span<const KeyHabit> habits);

private:
    GameRandom rng_;
};

// Splits a run's frames about evenly between long calm games, without hitches and stalls, and
// rough ones: a new game is calm while the calm frames are behind, for a limited number of
// frames, after which rough frames end it.
class FramePace {
public:
    explicit FramePace(long longestCalmStretch) : longestCalmStretch_(longestCalmStretch) {}

    void newGame(long runFrame) { calmLeft_ = calmFrames_ * 2 < runFrame ? longestCalmStretch_ : 0; }
    bool calm() const { return calmLeft_ > 0; }
    float frameTime(RandomStandInInput& input);

private:
    long longestCalmStretch_;
    long calmLeft_ = 0;
    long calmFrames_ = 0;
};

}  // namespace randomPlay
