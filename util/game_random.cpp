/*
 * Expands one 64-bit seed into four state words, from which next draws 64 bits at a time. Byte
 * filling and ranged integers both draw through next, so the order and number of calls decide
 * every later value.
 */
#include "util/game_random.h"

#include <ctime>

namespace {

// -Wpedantic objects to the 128-bit type; gcc's __extension__ marks its use as intended.
__extension__ using UInt128 = unsigned __int128;

// k must be 1 to 63, as a shift by 64 is undefined.
constexpr uint64_t rotl(uint64_t v, int k) { return (v << k) | (v >> (64 - k)); }

}  // namespace

uint64_t clockSeed() {
    timespec now{};
    if (clock_gettime(CLOCK_REALTIME, &now) != 0) return 0;
    // Unsigned arithmetic wraps: the seed is the low 64 bits of the nanosecond count, whatever the year.
    return static_cast<uint64_t>(now.tv_sec) * 1'000'000'000u + static_cast<uint64_t>(now.tv_nsec);
}

void GameRandom::seed(uint64_t value) {
    uint64_t x = value;
    uint64_t* words[] = {&s0, &s1, &s2, &s3};
    for (uint64_t* word : words) {
        // Each word mixes a different x, and the mixing is one-to-one, so the state can't become
        // all zero, where next would stay stuck.
        x += 0x9E3779B97F4A7C15u;
        uint64_t z = x;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        *word = z ^ (z >> 31);
    }
}

uint64_t GameRandom::next() {
    const uint64_t result = rotl(s0 + s3, 23) + s0;
    // Taken before s1 changes below; reordering these steps would alter the sequence.
    const uint64_t t = s1 << 17;
    s2 ^= s0;
    s3 ^= s1;
    s1 ^= s2;
    s0 ^= s3;
    s2 ^= t;
    s3 = rotl(s3, 45);
    return result;
}

void GameRandom::fillBytes(uint8_t* buffer, size_t length) {
    size_t i = 0;
    for (; i + 8 <= length; i += 8) {
        uint64_t v = next();
        for (size_t b = 0; b < 8; ++b, v >>= 8) buffer[i + b] = static_cast<uint8_t>(v);
    }
    // A tail costs a whole draw: 11 bytes use two, and five bytes are discarded.
    if (i < length) {
        uint64_t v = next();
        for (; i < length; ++i, v >>= 8) buffer[i] = static_cast<uint8_t>(v);
    }
}

int64_t GameRandom::intRange(int64_t lo, int64_t hi) {
    // Lemire's multiply-and-reject, in wrapping 64-bit arithmetic.
    const uint64_t range = static_cast<uint64_t>(hi) - static_cast<uint64_t>(lo);
    auto m = static_cast<UInt128>(next()) * range;
    auto low = static_cast<uint64_t>(m);
    // Skips the costly remainder in the usual case. For a range of 10 the threshold is 6, so low
    // values 0 to 5 are redrawn.
    if (low < range) {
        const uint64_t threshold = (0 - range) % range;
        while (low < threshold) {
            m = static_cast<UInt128>(next()) * range;
            low = static_cast<uint64_t>(m);
        }
    }
    return static_cast<int64_t>(static_cast<uint64_t>(lo) + static_cast<uint64_t>(m >> 64));
}
