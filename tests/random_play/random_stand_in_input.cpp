#include "tests/random_play/random_stand_in_input.h"

#include <array>

#include "tests/stand_in/raylib_stand_in.h"

namespace randomPlay {
namespace {

// Mostly steady frames at the two common rates; now and then a frame that moves nothing, a hitch
// or a stall, which is where frame-time rules tend to break.
enum class FrameKind { Zero, Tiny, Fast, Steady, Hitch, Stall };

struct FrameShare {
    FrameKind kind;
    double share;
};

// Hitches and stalls come last, so that they can be left out.
constexpr std::array<FrameShare, 6> frameMix{{
    {FrameKind::Zero, 0.03},
    {FrameKind::Tiny, 0.03},
    {FrameKind::Fast, 0.50},
    {FrameKind::Steady, 0.40},
    {FrameKind::Hitch, 0.035},
    {FrameKind::Stall, 0.005},
}};

}  // namespace

RandomStandInInput::RandomStandInInput(uint64_t seed) { rng_.seed(seed); }

uint64_t RandomStandInInput::next() { return rng_.next(); }

// Keeps the top 53 bits, as many as a double holds exactly; the largest result is 1 - 2^-53, so 1
// is not reached.
double RandomStandInInput::uniform() { return static_cast<double>(rng_.next() >> 11) * 0x1.0p-53; }

bool RandomStandInInput::chance(double p) { return uniform() < p; }

float RandomStandInInput::between(float lo, float hi) { return lo + (hi - lo) * static_cast<float>(uniform()); }

int RandomStandInInput::below(int n) { return static_cast<int>(rng_.intRange(0, n)); }

float RandomStandInInput::frameTime(bool withHitches) {
    // Relies on hitch and stall being entries 4 and 5. Leaving them out scales u to below 0.96,
    // the sum of the first four shares.
    constexpr double hitchesAndStalls = frameMix[4].share + frameMix[5].share;
    double u = uniform() * (withHitches ? 1 : 1 - hitchesAndStalls);
    FrameKind kind = FrameKind::Steady;
    for (const FrameShare& share : frameMix) {
        // Each share is taken off in turn: u = 0.10 becomes 0.07, then 0.04, which is below 0.50
        // and gives Fast.
        if (u < share.share) {
            kind = share.kind;
            break;
        }
        u -= share.share;
    }
    switch (kind) {
        case FrameKind::Zero:
            return 0;
        case FrameKind::Tiny:
            return 1e-6f;
        case FrameKind::Fast:
            return 1.0f / 144;
        case FrameKind::Steady:
            return 1.0f / 60;
        case FrameKind::Hitch:
            return between(0.1f, 0.5f);
        case FrameKind::Stall:
            return between(2, 30);
    }
    return 1.0f / 60;
}

float FramePace::frameTime(RandomStandInInput& input) {
    if (!calm()) return input.frameTime();
    --calmLeft_;
    ++calmFrames_;
    return input.frameTime(false);
}

void RandomStandInInput::playKeys(std::span<const KeyHabit> habits) {
    for (const KeyHabit& habit : habits) {
        // A key changes at most once per frame: one released here can be pressed again in the next
        // frame at the earliest.
        if (standIn::input().down.test(habit.key)) {
            if (chance(habit.releaseChance)) standIn::release(habit.key);
        } else if (chance(habit.pressChance)) {
            standIn::press(habit.key);
        }
    }
}

}  // namespace randomPlay
