// The games' pseudo-random generator: Xoshiro256++ seeded through SplitMix64.
// Everything after the seed is reproducible bit for bit, so a game replays from a known seed.
#pragma once

#include <cstddef>
#include <cstdint>

// Nanoseconds since the Unix epoch, low 64 bits; 0 when the clock cannot be read.
uint64_t clockSeed();

struct GameRandom {
    uint64_t s0, s1, s2, s3;

    void seed(uint64_t value);
    uint64_t next();
    void fillBytes(uint8_t* buffer, size_t length);
    // Uniform in [lo, hi), without bias; requires lo < hi.
    int64_t intRange(int64_t lo, int64_t hi);
};
