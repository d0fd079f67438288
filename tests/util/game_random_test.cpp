/*
 * Holds GameRandom to fixed numbers, so that a change to its seeding, its step or its range
 * reduction shows up as a different sequence. The tests start from a seed or from hand-set state
 * words and compare what is drawn. Several end with one more next(), whose value tells how many
 * 64-bit outputs the call before it used up. clockSeed() has no fixed value, so it is compared
 * with other clock readings.
 */
#include "util/game_random.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ctime>
#include <vector>

namespace {

__extension__ using UInt128 = unsigned __int128;

GameRandom seeded(uint64_t value) {
    GameRandom rng{};
    rng.seed(value);
    return rng;
}

TEST(GameRandom, SplitMix64SeedsTheFourWords) {
    const GameRandom rng = seeded(0);
    EXPECT_EQ(rng.s0, 0xE220A8397B1DCDAFu);
    EXPECT_EQ(rng.s1, 0x6E789E6AA1B965F4u);
    EXPECT_EQ(rng.s2, 0x06C45D188009454Fu);
    EXPECT_EQ(rng.s3, 0xF88BB8A8724C81ECu);
}

TEST(GameRandom, NextIsXoshiro256PlusPlus) {
    GameRandom rng = seeded(0);
    EXPECT_EQ(rng.next(), 0x53175D61490B23DFu);
    EXPECT_EQ(rng.next(), 0x61DA6F3DC380D507u);
    EXPECT_EQ(rng.next(), 0x5C0FDF91EC9A7BFCu);
}

TEST(GameRandom, FillBytesWritesLeastSignificantFirstAndUsesWholeOutputs) {
    GameRandom rng = seeded(0);
    // The fourth byte keeps its 0xAA only if a request for 3 bytes stops there. The first output,
    // 0x53175D61490B23DF, gives DF, 23, 0B; its other five bytes are dropped, so next() returns
    // the second output.
    std::array<uint8_t, 4> bytes{0xAA, 0xAA, 0xAA, 0xAA};
    rng.fillBytes(bytes.data(), 3);
    EXPECT_EQ(bytes, (std::array<uint8_t, 4>{0xDF, 0x23, 0x0B, 0xAA}));
    EXPECT_EQ(rng.next(), 0x61DA6F3DC380D507u);

    GameRandom whole = seeded(0);
    std::array<uint8_t, 11> eleven{};
    whole.fillBytes(eleven.data(), eleven.size());
    EXPECT_EQ(eleven[0], 0xDF);
    EXPECT_EQ(eleven[7], 0x53);
    EXPECT_EQ(eleven[8], 0x07);  // the second output's low bytes
    EXPECT_EQ(eleven[10], 0x80);
    EXPECT_EQ(whole.next(), 0x5C0FDF91EC9A7BFCu);

    GameRandom none = seeded(0);
    none.fillBytes(nullptr, 0);
    EXPECT_EQ(none.next(), 0x53175D61490B23DFu);
}

TEST(GameRandom, IntRangeMatchesKnownSequences) {
    struct Case {
        uint64_t seed;
        int64_t lo, hi;
        std::vector<int64_t> expected;
    };
    // A draw is lo plus the high 64 bits of output × (hi − lo). Seed 0 first gives about 0.3246 ×
    // 2^64, so [1, 31) yields 1 + floor(9.74) = 10 and [0, 7) yields floor(2.27) = 2.
    const Case cases[] = {
        {0, 1, 31, {10, 12, 11, 1, 15, 1}},
        {0, 0, 7, {2, 2, 2, 0, 3, 0}},
        {1, 1, 31, {25, 23, 4, 23, 6, 18}},
    };
    for (const Case& c : cases) {
        GameRandom rng = seeded(c.seed);
        std::vector<int64_t> drawn;
        drawn.reserve(c.expected.size());
        for (size_t i = 0; i < c.expected.size(); ++i) drawn.push_back(rng.intRange(c.lo, c.hi));
        EXPECT_EQ(drawn, c.expected) << "seed " << c.seed << ", range [" << c.lo << ", " << c.hi << ")";
    }
}

// A width of 1 leaves 0 in the product's high half, hence lo, yet one output is still consumed.
TEST(GameRandom, IntRangeOfOneValueUsesExactlyOneOutput) {
    GameRandom rng = seeded(0);
    EXPECT_EQ(rng.intRange(-5, -4), -5);
    EXPECT_EQ(rng.next(), 0x61DA6F3DC380D507u);
}

TEST(GameRandom, IntRangeDrawsAgainAfterABiasedLowProduct) {
    // s0 = s3 = 0 makes the first output 0: its product with 30 lies under the threshold 16.
    GameRandom rng{0, 0x0123456789ABCDEFu, 0x0FEDCBA987654321u, 0};
    // Copied before the first draw, the twin replays the same outputs: the rejected 0, then the
    // accepted one.
    GameRandom twin = rng;
    ASSERT_EQ(twin.next(), 0u);
    const uint64_t second = twin.next();
    const auto expected = static_cast<int64_t>((static_cast<UInt128>(second) * 30) >> 64);
    EXPECT_EQ(rng.intRange(0, 30), expected);
    EXPECT_EQ(rng.next(), twin.next());
}

uint64_t realTimeNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<uint64_t>(now.tv_sec) * 1'000'000'000u + static_cast<uint64_t>(now.tv_nsec);
}

// Read between two readings of the real-time clock, the seed lies between them to the nanosecond:
// another clock, or a coarser unit, lands far outside.
TEST(GameRandom, ClockSeedIsTheRealTimeInNanoseconds) {
    for (int i = 0; i < 100; ++i) {
        const uint64_t before = realTimeNanoseconds();
        const uint64_t seed = clockSeed();
        const uint64_t after = realTimeNanoseconds();
        ASSERT_LE(before, seed);
        ASSERT_LE(seed, after);
    }
}

TEST(GameRandom, ClockSeedFollowsTheClock) {
    const uint64_t a = clockSeed();
    const uint64_t b = clockSeed();
    EXPECT_NE(a, 0u);
    EXPECT_GE(b, a);
}

}  // namespace
